/*
 * Builds outlines and cuts them to a filled fraction, returned as a flat triangle list. Fill picks
 * the route: Fan alone for a whole outline, ClipHalfPlane then Fan for a straight cut, RadialFill
 * for a sector. Fan and the radial code rely on the outline being convex, and the outlines built
 * here run anticlockwise with y pointing up.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI::UiGeometry {
namespace {

// Splits n corners into n - 2 triangles sharing the first one, which covers the shape only if it
// is convex. Writing the test as i + 1 < size() also copes with the empty polygon a clip can
// return.
void Fan(const Polygon& _polygon, std::vector<Vector2>& _out) {
    for (size_t i = 1; i + 1 < _polygon.size(); ++i) {
        _out.push_back(_polygon[0]);
        _out.push_back(_polygon[i]);
        _out.push_back(_polygon[i + 1]);
    }
}

// Clockwise angle from twelve o'clock, in [0, 2 pi).
float ClockAngle(Vector2 _d) {
    // The arguments are swapped so that zero points up and the angle grows towards +x: (1, 0)
    // gives pi / 2, and (-1, 0) gives -pi / 2, which wraps to 3 pi / 2.
    float a = std::atan2(_d.x, _d.y);
    return a < 0.0f ? a + 2.0f * kPi : a;
}

// Where the ray from _c at clockwise angle _a leaves the convex polygon.
Vector2 RayExit(const Polygon& _p, Vector2 _c, float _a) {
    Vector2 dir{std::sin(_a), std::cos(_a)};
    float best = 0.0f;
    for (size_t i = 0; i < _p.size(); ++i) {
        Vector2 a = _p[i], b = _p[(i + 1) % _p.size()];
        Vector2 e = b - a;
        float denom = Vector2::Cross(dir, e);
        // An edge parallel to the ray has no single crossing and would divide by nearly zero.
        if (std::fabs(denom) < 1e-9f)
            continue;
        Vector2 ac = a - _c;
        float t = Vector2::Cross(ac, e) / denom;    // along the ray
        float s = Vector2::Cross(ac, dir) / denom;  // along the edge
        // The slack on s stops a ray through a corner from slipping between both its edges by
        // rounding. If no edge is hit, best stays 0 and the centre is returned.
        if (t > 0.0f && s >= -1e-5f && s <= 1.0f + 1e-5f)
            best = std::max(best, t);
    }
    return _c + dir * best;
}

// Fans triangles from the centre over a rim made of the start ray's exit, the corners swept past
// and the end ray's exit. A quarter of a square gives top middle, upper-right corner and right
// middle, so two triangles. Unlike Fan's, the clockwise fill's triangles wind clockwise.
std::vector<Vector2> RadialFill(const Polygon& _outline, Vector2 _c, float _amount, bool _ccw) {
    std::vector<Vector2> out;
    float end = _amount * 2.0f * kPi;
    // Measure angles the way the fill runs, so the kept vertices have angles in (0, end).
    auto angle = [&](Vector2 p) {
        Vector2 d = p - _c;
        return ClockAngle(_ccw ? Vector2{-d.x, d.y} : d);
    };
    // Turns an angle measured along the fill back into a clockwise one: a quarter anticlockwise
    // ends at 3 pi / 2, pointing left.
    auto rayAt = [&](float a) { return RayExit(_outline, _c, _ccw ? 2.0f * kPi - a : a); };
    std::vector<std::pair<float, Vector2>> inside;
    for (const Vector2& v : _outline) {
        float a = angle(v);
        // Corners on the start or end ray are left out, since the ray exits already supply those
        // points.
        if (a > 1e-5f && a < end - 1e-5f)
            inside.push_back({a, v});
    }
    // The outline may start at any corner and run against the fill, but the rim must follow the
    // sweep.
    std::sort(inside.begin(), inside.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vector2> rim;
    rim.push_back(rayAt(0.0f));
    for (const auto& [a, v] : inside)
        rim.push_back(v);
    rim.push_back(rayAt(end));
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        out.push_back(_c);
        out.push_back(rim[i]);
        out.push_back(rim[i + 1]);
    }
    return out;
}

}  // namespace

Polygon RectPolygon(const Rect& _r) {
    return {{_r.x, _r.y}, {_r.XMax(), _r.y}, {_r.XMax(), _r.YMax()}, {_r.x, _r.YMax()}};
}

Polygon RoundedRect(const Rect& _r, float _radius, int _segments) {
    float radius = std::clamp(_radius, 0.0f, std::min(_r.width, _r.height) * 0.5f);
    if (radius <= 0.0f || _segments < 1)
        return RectPolygon(_r);
    Polygon out;
    const Vector2 centres[4] = {{_r.XMax() - radius, _r.y + radius},
                                {_r.XMax() - radius, _r.YMax() - radius},
                                {_r.x + radius, _r.YMax() - radius},
                                {_r.x + radius, _r.y + radius}};
    // Anticlockwise: lower-right corner from -90 degrees, then upper-right, upper-left, lower-left.
    // Where a side has shrunk to nothing (a pill, a disc) two arcs meet in one point: it is kept
    // once, or the fan over the outline gets two edges a rounding apart, which a software
    // rasteriser blends twice (a seam across a translucent disc).
    constexpr float kSamePoint = 1e-3f;
    auto same = [](Vector2 _a, Vector2 _b) {
        return std::abs(_a.x - _b.x) <= kSamePoint && std::abs(_a.y - _b.y) <= kSamePoint;
    };
    for (int corner = 0; corner < 4; ++corner) {
        float start = -0.5f * kPi + corner * 0.5f * kPi;
        for (int s = 0; s <= _segments; ++s) {
            float a = start + 0.5f * kPi * s / _segments;
            Vector2 p = centres[corner] + Vector2{std::cos(a), std::sin(a)} * radius;
            // With 8 segments each arc has 9 points, 36 in all; a disc keeps 32, as each arc's end
            // is the next one's start.
            if (out.empty() || !same(out.back(), p))
                out.push_back(p);
        }
    }
    // The loop only compares neighbours, so the last point is checked against the first here.
    if (out.size() > 1 && same(out.back(), out.front()))
        out.pop_back();
    return out;
}

Polygon ClipHalfPlane(const Polygon& _p, Vector2 _n, float _offset) {
    Polygon out;
    for (size_t i = 0; i < _p.size(); ++i) {
        Vector2 a = _p[i], b = _p[(i + 1) % _p.size()];
        float da = Vector2::Dot(_n, a) - _offset;
        float db = Vector2::Dot(_n, b) - _offset;
        if (da <= 0.0f)
            out.push_back(a);
        // Both signs are strict because a corner exactly on the line was already kept above and
        // would otherwise appear twice.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            // Signed distances give the crossing: da = -1 and db = 3 put it a quarter of the way
            // from a to b.
            out.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    return out;
}

std::vector<Vector2> Fill(const Polygon& _outline, const Rect& _r, FillMethod _method,
                          float _amount, bool _fromEnd) {
    std::vector<Vector2> out;
    float amount = Clamp01(_amount);
    if (_outline.size() < 3)
        return out;
    // A full radial fill must not reach RadialFill, where the start and end rays would coincide.
    if (_method == FillMethod::None || amount >= 1.0f) {
        Fan(_outline, out);
        return out;
    }
    if (amount <= 0.0f)
        return out;
    switch (_method) {
        case FillMethod::Horizontal: {
            // Negating normal and offset keeps the far side: for x 0, width 100 and amount 0.3 the
            // test -x <= -70 keeps x from 70 up.
            Polygon p = _fromEnd
                            ? ClipHalfPlane(_outline, {-1, 0}, -(_r.XMax() - amount * _r.width))
                            : ClipHalfPlane(_outline, {1, 0}, _r.x + amount * _r.width);
            Fan(p, out);
            break;
        }
        case FillMethod::Vertical: {
            Polygon p = _fromEnd
                            ? ClipHalfPlane(_outline, {0, -1}, -(_r.YMax() - amount * _r.height))
                            : ClipHalfPlane(_outline, {0, 1}, _r.y + amount * _r.height);
            Fan(p, out);
            break;
        }
        case FillMethod::Radial360:
            out = RadialFill(_outline, _r.Center(), amount, _fromEnd);
            break;
        case FillMethod::None:
            break;
    }
    return out;
}

float Area(const std::vector<Vector2>& _t) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < _t.size(); i += 3) {
        // The absolute value makes winding irrelevant, so triangles of either direction add up.
        area += std::fabs(Vector2::Cross(_t[i + 1] - _t[i], _t[i + 2] - _t[i])) * 0.5f;
    }
    return area;
}

}  // namespace Engine::UI::UiGeometry
