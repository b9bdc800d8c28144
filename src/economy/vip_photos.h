#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Saves {

// The photos of the VIPs served, kept in the save folder: a JPEG per VIP and a small PNG copy
// beside it (the album shows the copies: the game decodes PNG only). A VIP's name is cleaned
// to letters and digits before it names a file, so no name can reach outside the folder.
namespace VipPhotos {
// "The Mayor" gives "TheMayor"; "../x" gives "X".
std::string FileName(std::string_view _vipName);
// The save folder, where the photos are written.
std::string Folder();
// The photo, <save folder>/<FileName>.jpg.
std::string PhotoPath(std::string_view _vipName);
// Its small PNG copy, <save folder>/<FileName>.thumb.png.
std::string ThumbnailPath(std::string_view _vipName);

struct Photo {
    std::string path;
    uintmax_t size = 0;
    std::string modified;  // local time, 2021-03-05 14:07:59
};
// The photos in _folder, by name; nothing when it cannot be read.
std::vector<Photo> List(const std::string& _folder);
// "VIP photo: <path> (<size> bytes, <date>)".
std::string Describe(const Photo& _photo);
}  // namespace VipPhotos

}  // namespace Saves
