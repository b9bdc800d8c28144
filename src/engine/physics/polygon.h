#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

// A closed outline: the last point joins the first. Outer boundaries run counter-clockwise
// (inside on the left, y up) and holes clockwise, though the queries below do not rely on it.
using OutlinePath = std::vector<Vector2>;
using OutlinePaths = std::vector<OutlinePath>;

namespace Polygon {

// Positive for counter-clockwise paths.
float SignedArea(const OutlinePath& _path);
// Sum of signed areas: the filled area when holes run the other way round.
float Area(const OutlinePaths& _paths);

// Even-odd rule over every path. A point on an edge or a vertex (within _edgeTolerance) counts
// as inside, so the answer does not flip with rounding along the boundary.
bool Contains(const OutlinePath& _path, Vector2 _point, float _edgeTolerance = 1e-5f);
bool Contains(const OutlinePaths& _paths, Vector2 _point, float _edgeTolerance = 1e-5f);

Vector2 ClosestPointOnSegment(Vector2 _a, Vector2 _b, Vector2 _point);
float SqrDistanceToSegment(Vector2 _a, Vector2 _b, Vector2 _point);
// Distance from the point to the nearest edge of any path (0 on the boundary).
float DistanceToBoundary(const OutlinePaths& _paths, Vector2 _point);

// True when no two edges cross or touch other than neighbours at their shared vertex.
bool IsSimple(const OutlinePath& _path);

// Axis-aligned bounds of every point; an empty rectangle when there are none.
Rect Bounds(const OutlinePaths& _paths);

}  // namespace Polygon
}  // namespace Engine
