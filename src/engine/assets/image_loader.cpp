#include "engine/assets/image_loader.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/assets/files.h"

namespace Engine::Images {
namespace {

// A PNG of kMaxSide × kMaxSide compresses to far less than this.
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr size_t kSignatureBytes = 8;

bool Refuse(std::string* _error, const std::string& _text) {
    if (_error)
        *_error = _text;
    return false;
}

uint32_t ReadBigEndian32(const unsigned char* _at) {
    return static_cast<uint32_t>(_at[0]) << 24 | static_cast<uint32_t>(_at[1]) << 16 |
           static_cast<uint32_t>(_at[2]) << 8 | static_cast<uint32_t>(_at[3]);
}

// libpng allocates a chunk's declared length before reading it, and its simplified reader takes
// "chunk data is too large" as a warning: a 12 KB file can ask for 2 GB. Every chunk up to the
// end marker must fit in the bytes there are. Returns what is wrong, or nothing.
std::string ChunkPastTheEnd(const unsigned char* _bytes, size_t _size) {
    constexpr size_t kFraming = 12;  // length, type, checksum
    size_t at = kSignatureBytes;
    while (_size - at >= 8) {
        const uint32_t length = ReadBigEndian32(_bytes + at);
        const unsigned char* type = _bytes + at + 4;
        if (_size - at < kFraming || length > _size - at - kFraming) {
            std::string name = "a chunk";
            auto letter = [](unsigned char _c) {
                return (_c >= 'A' && _c <= 'Z') || (_c >= 'a' && _c <= 'z');
            };
            if (std::all_of(type, type + 4, letter))
                name = "its " + std::string(reinterpret_cast<const char*>(type), 4) + " chunk";
            return name + " claims " + std::to_string(length) + " bytes, more than the file holds";
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        at += kFraming + length;
    }
    return {};  // a file cut between chunks is libpng's to report
}

}  // namespace

bool Decode(const unsigned char* _bytes, size_t _size, Image& _out, std::string* _error,
            const std::string& _source) {
    _out = Image{};
    if (_size < kSignatureBytes || png_sig_cmp(_bytes, 0, kSignatureBytes) != 0)
        return Refuse(_error, _source + " is not a PNG image: re-export it as RGBA PNG");

    if (std::string why = ChunkPastTheEnd(_bytes, _size); !why.empty())
        return Refuse(_error,
                      _source + " is a damaged PNG (" + why + "): re-export it as RGBA PNG");

    // The simplified reader keeps libpng's errors inside itself and reports them in message.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, _bytes, _size)) {
        return Refuse(
            _error, _source + " is a damaged PNG (" + png.message + "): re-export it as RGBA PNG");
    }
    if (png.width > static_cast<png_uint_32>(kMaxSide) ||
        png.height > static_cast<png_uint_32>(kMaxSide)) {
        png_image_free(&png);
        return Refuse(_error, _source + " is " + std::to_string(png.width) + " x " +
                                  std::to_string(png.height) + " pixels, more than the " +
                                  std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
                                  " an image may have: export it smaller");
    }
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    static_assert(sizeof(Color32) == 4, "pixels are read straight into the image");
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        std::string why = png.message;
        png_image_free(&png);
        return Refuse(_error,
                      _source + " is a damaged PNG (" + why + "): re-export it as RGBA PNG");
    }
    _out = std::move(image);
    return true;
}

bool Load(const std::string& _path, Image& _out, std::string* _error) {
    std::string bytes;
    std::string readError;
    if (Files::Read(_path, bytes, kMaxFileBytes, &readError) != ReadResult::Ok) {
        _out = Image{};
        if (_error)
            *_error = readError;
        return false;
    }
    return Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), _out, _error,
                  _path);
}

}  // namespace Engine::Images
