#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/capture/capture.h"

namespace Engine::Capture {

// Encoded bytes; empty when the image is empty.
std::vector<uint8_t> EncodePng(const Image& _image, Channels _channels = Channels::RGBA);
// _quality from 1 to 100; JPEG has no alpha, so three channels are written.
std::vector<uint8_t> EncodeJpeg(const Image& _image, int _quality = 90);
// PNG, or JPEG when the name ends in .jpg / .jpeg. Logs and returns false when the file
// cannot be written.
bool WriteImage(const std::string& _path, const Image& _image, Channels _channels = Channels::RGBA,
                int _jpegQuality = 90);

}  // namespace Engine::Capture
