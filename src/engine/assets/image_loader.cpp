#include "engine/assets/image_loader.h"

#include <png.h>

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

}  // namespace

bool Decode(const unsigned char* _bytes, size_t _size, Image& _out, std::string* _error,
            const std::string& _source) {
    _out = Image{};
    if (_size < kSignatureBytes || png_sig_cmp(_bytes, 0, kSignatureBytes) != 0)
        return Refuse(_error, _source + " is not a PNG image: re-export it as RGBA PNG");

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
