#pragma once

#include "engine/physics/polygon.h"

namespace Engine::Polygon {

// Drops the points of a closed path that lie within _tolerance of the line through the points
// kept on either side (Douglas–Peucker, run on the two halves between the two points furthest
// apart). A tolerance of zero or less keeps every point but exact duplicates. The result keeps
// at least three points when the input had them.
OutlinePath SimplifyClosed(const OutlinePath& _path, float _tolerance);

}  // namespace Engine::Polygon
