#pragma once

#include <functional>

#include "engine/assets/image.h"

namespace PhysicsTest {

// An image whose alpha is the coverage of the shape (4 × 4 samples per pixel), so edges are
// anti-aliased like rasterised art. _inside takes pixel coordinates with y up from the bottom.
inline Engine::Image CoverageImage(int _width, int _height,
                                   const std::function<bool(float, float)>& _inside) {
    Engine::Image img;
    img.width = _width;
    img.height = _height;
    img.pixels.resize(static_cast<size_t>(_width) * _height);
    for (int row = 0; row < _height; ++row) {
        for (int x = 0; x < _width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    hits += _inside(x + (sx + 0.5f) / 4.0f, row + (sy + 0.5f) / 4.0f);
                }
            }
            img.pixels[static_cast<size_t>(_height - 1 - row) * _width + x] = {
                200, 150, 120, static_cast<uint8_t>(hits * 255 / 16)};
        }
    }
    return img;
}

inline Engine::Image Disc(int _size, float _radius) {
    float c = _size * 0.5f;
    return CoverageImage(_size, _size, [=](float x, float y) {
        return (x - c) * (x - c) + (y - c) * (y - c) <= _radius * _radius;
    });
}

// A square of side _side pixels, centred.
inline Engine::Image Square(int _size, float _side) {
    float lo = (_size - _side) * 0.5f, hi = lo + _side;
    return CoverageImage(_size, _size,
                         [=](float x, float y) { return x >= lo && x < hi && y >= lo && y < hi; });
}

// A "C": a 60 × 60 pixel square with a 30 × 20 notch cut from the middle of its right side, in
// a 80 × 80 image. Its area is 3000 px².
inline Engine::Image LetterC() {
    return CoverageImage(80, 80, [](float x, float y) {
        bool square = x >= 10 && x < 70 && y >= 10 && y < 70;
        bool notch = x >= 40 && y >= 30 && y < 50;
        return square && !notch;
    });
}

}  // namespace PhysicsTest
