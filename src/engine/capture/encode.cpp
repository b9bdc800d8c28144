/*
 * Encodes images as PNG or JPEG in memory and writes them to disk. WriteImage picks the format
 * from the file name, gets the bytes from EncodePng or EncodeJpeg, and only then opens the file.
 * Both encoders refuse an image whose pixel count does not match its size, and collect the
 * library's output through Append.
 */
#include "engine/capture/encode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <stb/stb_image_write.h>

#include "engine/log/log.h"

namespace Engine::Capture {
namespace {

// Write callback for stb, which may deliver the output in several pieces; each is added to the
// vector passed as context.
void Append(void* _context, void* _data, int _size) {
    auto* out = static_cast<std::vector<uint8_t>*>(_context);
    const auto* bytes = static_cast<const uint8_t*>(_data);
    out->insert(out->end(), bytes, bytes + _size);
}

bool Valid(const Image& _image) {
    return !_image.Empty() &&
           _image.pixels.size() == static_cast<size_t>(_image.width) * _image.height;
}

std::vector<uint8_t> Rgb(const Image& _image) {
    std::vector<uint8_t> rgb;
    rgb.reserve(_image.pixels.size() * 3);
    for (const Color32& p : _image.pixels) {
        rgb.push_back(p.r);
        rgb.push_back(p.g);
        rgb.push_back(p.b);
    }
    return rgb;
}

bool EndsWith(std::string _s, const std::string& _suffix) {
    // Only the name is lowered, so _suffix must be given in lower case. The unsigned char
    // parameter matters because tolower is undefined for negative values.
    std::transform(_s.begin(), _s.end(), _s.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The length is compared first, since the subtraction would wrap for a name shorter than the
    // suffix.
    return _s.size() >= _suffix.size() &&
           _s.compare(_s.size() - _suffix.size(), _suffix.size(), _suffix) == 0;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& _image, Channels _channels) {
    std::vector<uint8_t> out;
    if (!Valid(_image))
        return out;
    if (_channels == Channels::RGB) {
        std::vector<uint8_t> rgb = Rgb(_image);
        // The last argument is the bytes per row; the rows are packed without padding.
        stbi_write_png_to_func(Append, &out, _image.width, _image.height, 3, rgb.data(),
                               _image.width * 3);
    } else {
        stbi_write_png_to_func(Append, &out, _image.width, _image.height, 4, _image.pixels.data(),
                               _image.width * 4);
    }
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& _image, int _quality) {
    std::vector<uint8_t> out;
    if (!Valid(_image))
        return out;
    std::vector<uint8_t> rgb = Rgb(_image);
    stbi_write_jpg_to_func(Append, &out, _image.width, _image.height, 3, rgb.data(),
                           std::clamp(_quality, 1, 100));
    return out;
}

bool WriteImage(const std::string& _path, const Image& _image, Channels _channels,
                int _jpegQuality) {
    bool jpeg = EndsWith(_path, ".jpg") || EndsWith(_path, ".jpeg");
    std::vector<uint8_t> bytes =
        jpeg ? EncodeJpeg(_image, _jpegQuality) : EncodePng(_image, _channels);
    // Checked before fopen, because "wb" would empty an existing file. For JPEG, _channels plays
    // no part.
    if (bytes.empty()) {
        Log::Error("Image " + _path + " was not written: there are no pixels to encode");
        return false;
    }
    std::FILE* f = std::fopen(_path.c_str(), "wb");
    if (!f) {
        Log::Error("Image " + _path + " could not be opened for writing");
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write. It also flushes buffered
    // bytes, so a full disk may show up only here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        Log::Error("Image " + _path + " could not be written completely");
    return ok;
}

}  // namespace Engine::Capture
