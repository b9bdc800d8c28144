#pragma once

#include "engine/physics/polygon.h"

namespace Engine::Outline {

// The outline moved inward by _offset (outward when negative): the loops at signed distance
// −_offset from the boundary of the even-odd region of _paths, then simplified with _simplify.
// Every loop returned is simple and lies inside the original at about _offset from its
// boundary (within _simplify plus a small sampling error). Parts narrower than twice the
// offset vanish, and a waist can split one outline into several. Convex corners stay sharp;
// concave ones come out rounded.
OutlinePaths Inset(const OutlinePaths& _paths, float _offset, float _simplify);

}  // namespace Engine::Outline
