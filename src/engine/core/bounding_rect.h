#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/core/math.h"

namespace Engine {

// The axis-aligned rectangle around _points (the corners of a turned or scaled rectangle).
template <size_t N>
constexpr Rect BoundingRect(const Vector2 (&_points)[N]) {
    static_assert(N > 0);
    float minX = _points[0].x, maxX = _points[0].x, minY = _points[0].y, maxY = _points[0].y;
    for (const Vector2& p : _points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Engine
