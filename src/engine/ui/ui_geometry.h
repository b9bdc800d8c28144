#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine::UI::UiGeometry {

// How an image shows part of itself.
enum class FillMethod {
    None,
    Horizontal,  // from the left edge (or the right with fillFromEnd)
    Vertical,    // from the bottom edge (or the top)
    Radial360,   // clockwise from twelve o'clock around the centre (anticlockwise with fillFromEnd)
};

// A convex outline, anticlockwise.
using Polygon = std::vector<Vector2>;

// The rectangle with its corners rounded by _radius (shrunk to fit), _segments per corner.
Polygon RoundedRect(const Rect& _rect, float _radius, int _segments = 8);
Polygon RectPolygon(const Rect& _rect);

// Triangles (three points each, a flat list) covering the filled part of a convex outline
// that belongs to _rect: the whole outline below, in the fill's fraction.
std::vector<Vector2> Fill(const Polygon& _outline, const Rect& _rect, FillMethod _method,
                          float _amount, bool _fromEnd = false);

// Keeps the part of a convex polygon where Dot(normal, p) <= offset.
Polygon ClipHalfPlane(const Polygon& _polygon, Vector2 _normal, float _offset);
float Area(const std::vector<Vector2>& _triangles);

}  // namespace Engine::UI::UiGeometry
