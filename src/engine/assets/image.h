#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// A readable RGBA image, 8 bits per channel, rows stored top-down as files store them.
// Code that samples with the origin at the lower-left (hair patterns) flips the row index.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, row-major, top row first

    bool Empty() const { return width <= 0 || height <= 0; }
    Color32 At(int _x, int _y) const { return pixels[static_cast<size_t>(_y) * width + _x]; }
    Color32& At(int _x, int _y) { return pixels[static_cast<size_t>(_y) * width + _x]; }
    // With the origin at the lower-left corner.
    Color32 AtFromBottom(int _x, int _row) const { return At(_x, height - 1 - _row); }
};

}  // namespace Engine
