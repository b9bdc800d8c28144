#pragma once

#include <cstdint>

#include "engine/assets/image.h"

namespace Engine::Render {

// An opaque image as two planes: brightness at full resolution, and the two colour differences
// side by side at half resolution in each direction, each pair the mean of its 2 × 2 pixels.
// Full range (0..255 for every plane), the matrix of still photographs.
struct HalfColourPlanes {
    // The side of a colour plane for an image side (odd sides round up).
    static int ColourSide(int _side) { return (_side + 1) / 2; }

    // Converts _rows rows of _width pixels; _y holds _width × _rows samples and _uv
    // ColourSide(_width) × ColourSide(_rows) pairs (u then v). An odd last row or column is
    // paired with itself.
    static void FromRgba(const Color32* _pixels, int _width, int _rows, uint8_t* _y, uint8_t* _uv);
    // The pixel the planes give back at full resolution, as a renderer shows it at a sample's
    // centre (tests).
    static Color32 ToRgba(uint8_t _y, uint8_t _u, uint8_t _v);
};

}  // namespace Engine::Render
