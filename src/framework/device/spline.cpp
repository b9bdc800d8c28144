/*
 * Builds and samples a curve made of quadratic segments, where each point stores the control of
 * the segment that ends at it. Points are added first, then ordered by at, then bent, because
 * SetCurvature reads neighbours by index and Evaluate expects ascending at values.
 * EvaluateQuadratic does the blending for one segment.
 */
#include "framework/device/spline.h"

#include <algorithm>
#include <cmath>

namespace Vesk {
namespace {

using Engine::Vector3;

Vector3 Cross(Vector3 _a, Vector3 _b) {
    return {_a.y * _b.z - _a.z * _b.y, _a.z * _b.x - _a.x * _b.z, _a.x * _b.y - _a.y * _b.x};
}

Vector3 Unit(Vector3 _v) {
    float length = _v.Length();
    // Near-zero vectors give zero instead of a division by a tiny length.
    return length > 1e-5f ? _v / length : Vector3{};
}

// Normal of the plane through three points; zero when they are in a line.
Vector3 PlaneNormal(Vector3 _a, Vector3 _b, Vector3 _c) {
    return Unit(Cross(_b - _a, _c - _a));
}

}  // namespace

Spline& Spline::AddPoint(Vector3 _position, float _at) {
    Vector3 previous = m_points.empty() ? _position : m_points.back().position;
    // A control halfway to the previous point keeps the segment straight; the first point is its
    // own previous.
    m_points.push_back({_at, _position, Vector3::Lerp(previous, _position, 0.5f)});
    return *this;
}

Spline& Spline::OrderPoints() {
    // Points with equal at keep the order they were added in. Each point moves with the control it
    // already has, so bend after sorting.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const SplinePoint& a, const SplinePoint& b) { return a.at < b.at; });
    return *this;
}

Spline& Spline::SetCurvature(float _curvature) {
    const int count = static_cast<int>(m_points.size());
    // Three points are needed to define a plane; with fewer, the controls stay as they are.
    if (count < 3)
        return *this;
    for (int i = 1; i < count; ++i) {
        // The last point has no triple of its own; it bends in the plane of the last inner one.
        int centre = std::min(i, count - 2);
        Vector3 normal = PlaneNormal(m_points[centre - 1].position, m_points[centre].position,
                                     m_points[centre + 1].position);
        Vector3 previous = m_points[i - 1].position;
        Vector3 h = (m_points[i].position - previous) * 0.5f;
        // Starts at the segment's middle and moves sideways by half its length times the
        // curvature. For (0,0,0), (2,0,0), (2,2,0) and curvature 0.5, the normal is (0,0,1) and
        // the first control is (1,-0.5,0). Points in a line have a zero normal, so the control
        // stays in the middle.
        m_points[i].control = previous + h + Cross(Unit(h), normal) * h.Length() * _curvature;
    }
    return *this;
}

Vector3 Spline::Evaluate(float _at) const {
    if (m_points.empty())
        return {};
    if (_at < m_points.front().at)
        return m_points.front().position;
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        const SplinePoint& p = m_points[i];
        const SplinePoint& q = m_points[i + 1];
        if (p.at <= _at && _at <= q.at) {
            // The small term avoids dividing by zero when two points share the same at. Between at
            // 1 and 3, an _at of 2 gives t of about 0.5.
            float t = (_at - p.at) / (q.at - p.at + 0.00001f);
            return EvaluateQuadratic(p.position, q.position, q.control, t);
        }
    }
    // Past the last point the curve holds its position, as it does before the first.
    return m_points.back().position;
}

Vector3 Spline::EvaluateQuadratic(Vector3 _a, Vector3 _b, Vector3 _control, float _t) {
    float t = std::clamp(_t, 0.0f, 1.0f);
    // Blends towards and away from the control, then between the two results; at t 0.5 this is a
    // quarter of each end plus half the control.
    return Vector3::Lerp(Vector3::Lerp(_a, _control, t), Vector3::Lerp(_control, _b, t), t);
}

}  // namespace Vesk
