/*
 * Geometry queries on closed outlines, with no state kept between calls. The loops over a path's
 * edges pair vertex i with the one before it, starting from the last vertex, so the closing edge
 * is covered. Containment counts ray crossings after a boundary check, which shares its
 * point-to-segment distance with the boundary query. The simplicity test compares edges in pairs
 * using orientation signs.
 */
#include "engine/physics/polygon.h"

#include <limits>

namespace Engine::Polygon {
namespace {

// Orientation of c relative to the line a→b: >0 left, <0 right, 0 on it.
float Orient(Vector2 a, Vector2 b, Vector2 c) {
    return Vector2::Cross(b - a, c - a);
}

// Checks only the bounding box of a and b, so c must already be known to lie on their line.
bool OnSegment(Vector2 a, Vector2 b, Vector2 c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

bool SegmentsTouch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
    // A proper crossing: each segment has its ends strictly on opposite sides of the other. For
    // (0,0)-(2,2) against (0,2)-(2,0), o1 is 4 and o2 is -4.
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) {
        return true;
    }
    // A zero orientation means an endpoint on the other line; these four cases catch touching ends
    // and collinear overlap.
    if (o1 == 0 && OnSegment(a, b, c))
        return true;
    if (o2 == 0 && OnSegment(a, b, d))
        return true;
    if (o3 == 0 && OnSegment(c, d, a))
        return true;
    if (o4 == 0 && OnSegment(c, d, b))
        return true;
    return false;
}

// Crossings of the rightward ray from the point, or -1 when the point lies on the boundary.
int Crossings(const OutlinePath& _path, Vector2 _p, float _tolSqr) {
    const size_t n = _path.size();
    int crossings = 0;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = _path[j], b = _path[i];
        if (SqrDistanceToSegment(a, b, _p) <= _tolSqr)
            return -1;
        // Half-open in y: a vertex at the ray's height is counted for exactly one of its edges.
        if ((a.y > _p.y) != (b.y > _p.y)) {
            // The straddle test guarantees that a.y and b.y differ, so the division is defined.
            // Edge (0,0)-(4,4) with the point (1,2) gives x = 2, a crossing to the right.
            float x = a.x + (_p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > _p.x)
                ++crossings;
        }
    }
    return crossings;
}

}  // namespace

float SignedArea(const OutlinePath& _path) {
    const size_t n = _path.size();
    if (n < 3)
        return 0.0f;
    // Summed in double because the products nearly cancel when an outline lies far from the
    // origin.
    double sum = 0.0;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        sum += static_cast<double>(_path[j].x) * _path[i].y -
               static_cast<double>(_path[i].x) * _path[j].y;
    }
    return static_cast<float>(sum * 0.5);
}

float Area(const OutlinePaths& _paths) {
    float sum = 0.0f;
    for (const OutlinePath& p : _paths)
        sum += SignedArea(p);
    return sum;
}

bool Contains(const OutlinePath& _path, Vector2 _point, float _edgeTolerance) {
    if (_path.size() < 3)
        return false;
    int c = Crossings(_path, _point, _edgeTolerance * _edgeTolerance);
    return c < 0 || (c & 1) != 0;
}

bool Contains(const OutlinePaths& _paths, Vector2 _point, float _edgeTolerance) {
    int total = 0;
    for (const OutlinePath& path : _paths) {
        if (path.size() < 3)
            continue;
        int c = Crossings(path, _point, _edgeTolerance * _edgeTolerance);
        if (c < 0)
            return true;
        // Crossings add up across paths: inside a hole the ray meets the hole once and the outer
        // boundary once, and the even total means outside.
        total += c;
    }
    return (total & 1) != 0;
}

Vector2 ClosestPointOnSegment(Vector2 _a, Vector2 _b, Vector2 _point) {
    Vector2 ab = _b - _a;
    float len2 = ab.SqrLength();
    // Coincident ends would divide by zero below.
    if (len2 <= 0.0f)
        return _a;
    // Clamping keeps the result between the ends: for (0,0)-(4,0) and the point (6,3), 24 / 16 =
    // 1.5 becomes 1, giving (4,0).
    float t = std::clamp(Vector2::Dot(_point - _a, ab) / len2, 0.0f, 1.0f);
    return _a + ab * t;
}

float SqrDistanceToSegment(Vector2 _a, Vector2 _b, Vector2 _point) {
    return (ClosestPointOnSegment(_a, _b, _point) - _point).SqrLength();
}

float DistanceToBoundary(const OutlinePaths& _paths, Vector2 _point) {
    // Stays infinite when there are no points at all.
    float best = std::numeric_limits<float>::infinity();
    for (const OutlinePath& path : _paths) {
        const size_t n = path.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            best = std::min(best, SqrDistanceToSegment(path[j], path[i], _point));
        }
    }
    return std::sqrt(best);
}

bool IsSimple(const OutlinePath& _path) {
    const size_t n = _path.size();
    if (n < 3)
        return false;
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = _path[i], b = _path[(i + 1) % n];
        if (a == b)
            return false;
        for (size_t k = i + 1; k < n; ++k) {
            // The edge after the last vertex wraps to vertex 0, which makes the last edge a
            // neighbour of the first.
            size_t kn = (k + 1) % n;
            // Neighbouring edges share a vertex; they only fail when they fold back on each other.
            if (k == i + 1 || kn == i) {
                Vector2 shared = k == i + 1 ? b : a;
                Vector2 other = k == i + 1 ? _path[kn] : _path[k];
                Vector2 mine = k == i + 1 ? a : b;
                // Collinear neighbours fail only when both leave the shared vertex the same way; a
                // straight continuation has a negative dot product and passes.
                if (Orient(mine, shared, other) == 0 &&
                    Vector2::Dot(mine - shared, other - shared) > 0) {
                    return false;
                }
                continue;
            }
            if (SegmentsTouch(a, b, _path[k], _path[kn]))
                return false;
        }
    }
    return true;
}

Rect Bounds(const OutlinePaths& _paths) {
    float minX = std::numeric_limits<float>::infinity(), minY = minX;
    float maxX = -minX, maxY = -minX;
    for (const OutlinePath& path : _paths) {
        for (Vector2 p : path) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    // The limits start inverted and stay so only if no point was seen.
    if (minX > maxX)
        return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Engine::Polygon
