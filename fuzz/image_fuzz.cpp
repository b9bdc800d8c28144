// Feeds arbitrary bytes to the image decoder: a bad image is refused with a message.
#include <cstddef>
#include <cstdint>

#include "engine/assets/image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    Engine::Image image;
    std::string error;
    if (Engine::Images::Decode(_data, _size, image, &error) &&
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        __builtin_trap();
    }
    return 0;
}
