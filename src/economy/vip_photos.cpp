/*
 * Turns VIP names into photo paths and lists the JPEGs found in a folder with their size and local
 * time. The thumbnail path is derived from the photo path, so the two stay side by side.
 */
#include "economy/vip_photos.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/assets/paths.h"
#include "framework/core/string_extensions.h"
#include "framework/screenshots/vesk_screen_shot.h"

namespace Saves::VipPhotos {
namespace {

std::string LocalTime(std::filesystem::file_time_type _time) {
    // The file clock may count from another epoch than the system clock, so the file's age is
    // carried over instead: written 60 seconds before the file clock's now becomes the system's
    // now less 60 seconds.
    const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        _time - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
    std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::string FileName(std::string_view _vipName) {
    return Vesk::StringExtensions::FileNameClean(_vipName);
}

std::string Folder() {
    return Engine::Paths::PersistentDir();
}

std::string PhotoPath(std::string_view _vipName) {
    return Vesk::VeskScreenShot::PathFor(Folder(), FileName(_vipName), /*_transparent=*/false);
}

std::string ThumbnailPath(std::string_view _vipName) {
    return Vesk::VeskScreenShot::ThumbnailPathFor(PhotoPath(_vipName));
}

std::vector<Photo> List(const std::string& _folder) {
    namespace fs = std::filesystem;
    std::vector<Photo> photos;
    std::error_code ec;
    // increment overwrites the error code, so a failure on a single entry does not end the walk,
    // while a failure to open or advance does.
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() != ".jpg" || !it->is_regular_file(ec))
            continue;
        Photo photo;
        photo.path = path.string();
        photo.size = it->file_size(ec);
        photo.modified = LocalTime(it->last_write_time(ec));
        photos.push_back(std::move(photo));
    }
    // Directory order is unspecified; sorting keeps the listing stable.
    std::sort(photos.begin(), photos.end(),
              [](const Photo& _a, const Photo& _b) { return _a.path < _b.path; });
    return photos;
}

std::string Describe(const Photo& _photo) {
    return "VIP photo: " + _photo.path + " (" + std::to_string(_photo.size) + " bytes, " +
           _photo.modified + ")";
}

}  // namespace Saves::VipPhotos
