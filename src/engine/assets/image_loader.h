#pragma once

#include <string>

#include "engine/assets/image.h"

namespace Engine {

// PNG (and the other formats stb_image reads) into a readable RGBA image. Never throws; on
// failure the image is left empty and _error says what to do about it.
namespace Images {
bool Decode(const unsigned char* _bytes, size_t _size, Image& _out, std::string* _error = nullptr,
            const std::string& _source = "image");
bool Load(const std::string& _path, Image& _out, std::string* _error = nullptr);
}  // namespace Images

}  // namespace Engine
