#include "engine/assets/image_loader.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

#include "engine/assets/files.h"

namespace Engine::Images {
namespace {
constexpr size_t kMaxImageBytes = 64u << 20;
constexpr int kMaxSide = 16384;
}  // namespace

bool Decode(const unsigned char* _bytes, size_t _size, Image& _out, std::string* _error,
            const std::string& _source) {
    _out = Image{};
    if (_size == 0 || _size > static_cast<size_t>(INT_MAX)) {
        if (_error)
            *_error = _source + " is empty or too large to be an image";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(_bytes, static_cast<int>(_size), &w, &h, &channels) || w <= 0 ||
        h <= 0 || w > kMaxSide || h > kMaxSide) {
        if (_error)
            *_error = _source + " is not a readable image: re-export it as RGBA PNG";
        return false;
    }
    unsigned char* pixels =
        stbi_load_from_memory(_bytes, static_cast<int>(_size), &w, &h, &channels, 4);
    if (!pixels) {
        if (_error) {
            *_error = _source + " is not a readable image (" + stbi_failure_reason() +
                      "): re-export it as RGBA PNG";
        }
        return false;
    }
    _out.width = w;
    _out.height = h;
    _out.pixels.resize(static_cast<size_t>(w) * h);
    std::memcpy(_out.pixels.data(), pixels, _out.pixels.size() * sizeof(Color32));
    stbi_image_free(pixels);
    return true;
}

bool Load(const std::string& _path, Image& _out, std::string* _error) {
    std::string bytes;
    std::string readError;
    if (Files::Read(_path, bytes, kMaxImageBytes, &readError) != ReadResult::Ok) {
        _out = Image{};
        if (_error)
            *_error = readError;
        return false;
    }
    return Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), _out, _error,
                  _path);
}

}  // namespace Engine::Images
