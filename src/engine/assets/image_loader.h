#pragma once

#include <string>

#include "engine/assets/image.h"

namespace Engine {

// PNG files into a readable RGBA image. Only PNG is read, whatever the file is called: the
// signature is checked before anything else, and the size in the header before any pixels are
// allocated. Never throws; on failure the image is left empty and _error is one line saying
// what to do about it.
namespace Images {
// Widest and tallest image accepted.
inline constexpr int kMaxSide = 4096;

bool Decode(const unsigned char* _bytes, size_t _size, Image& _out, std::string* _error = nullptr,
            const std::string& _source = "image");
bool Load(const std::string& _path, Image& _out, std::string* _error = nullptr);
}  // namespace Images

}  // namespace Engine
