/*
 * Enters colliders in the Physics2D registry while they exist and works out their world-space
 * geometry for point tests and casts. Circles and boxes are computed from the node's transform at
 * each call, while polygons keep a transformed copy of their paths and rebuild it on demand.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Exact comparison on purpose: the smallest movement has to count as a change, or WorldPaths would
// return stale points.
bool SameTransform(const Transform2D& a, const Transform2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

}  // namespace

int Collider2D::Layer() const {
    return GetNode().Layer();
}

void Collider2D::OnCreate() {
    Physics2D::Register(this);
    m_registered = true;
}

void Collider2D::OnDestroy() {
    if (m_registered)
        Physics2D::Unregister(this);
    m_registered = false;
}

// Covers a collider destroyed without OnDestroy, so the registry keeps no pointer to it. After
// OnDestroy the flag is false and nothing happens twice.
Collider2D::~Collider2D() {
    if (m_registered)
        Physics2D::Unregister(this);
}

Vector2 CircleCollider2D::WorldCenter() const {
    return GetNode().TransformPoint(Offset());
}

// The lengths of (a, b) and (c, d) are the two axis scales, whatever the rotation. With a = 2, d =
// 3, b = c = 0 and radius 0.5 the result is 1.5.
float CircleCollider2D::WorldRadius() const {
    const Transform2D& t = GetNode().WorldTransform();
    float sx = std::sqrt(t.a * t.a + t.b * t.b), sy = std::sqrt(t.c * t.c + t.d * t.d);
    return m_radius * std::max(sx, sy);
}

bool CircleCollider2D::OverlapPoint(Vector2 _world) const {
    float r = WorldRadius();
    return (_world - WorldCenter()).SqrLength() <= r * r;
}

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
    Vector2 h = m_size * 0.5f, o = Offset();
    const Node& n = GetNode();
    return {n.TransformPoint(o + Vector2{-h.x, -h.y}), n.TransformPoint(o + Vector2{h.x, -h.y}),
            n.TransformPoint(o + Vector2{h.x, h.y}), n.TransformPoint(o + Vector2{-h.x, h.y})};
}

// The point is brought into local space, where the box is axis-aligned. The small slack, in local
// units, keeps boundary points inside despite rounding in the inverse transform.
bool BoxCollider2D::OverlapPoint(Vector2 _world) const {
    Vector2 local = GetNode().InverseTransformPoint(_world) - Offset();
    Vector2 h = m_size * 0.5f;
    const float eps = 1e-5f;
    return std::fabs(local.x) <= h.x + eps && std::fabs(local.y) <= h.y + eps;
}

// A negative index is ignored and one past the end grows the list: with one path, index 3 makes
// four, leaving 1 and 2 empty.
void PolygonCollider2D::SetPath(int _index, OutlinePath _points) {
    if (_index < 0)
        return;
    if (_index >= PathCount())
        m_paths.resize(_index + 1);
    m_paths[_index] = std::move(_points);
    m_worldValid = false;
}

void PolygonCollider2D::SetPaths(OutlinePaths _paths) {
    m_paths = std::move(_paths);
    m_worldValid = false;
}

int PolygonCollider2D::TotalPointCount() const {
    int n = 0;
    for (const OutlinePath& p : m_paths)
        n += static_cast<int>(p.size());
    return n;
}

const OutlinePaths& PolygonCollider2D::WorldPaths() const {
    const Transform2D& t = GetNode().WorldTransform();
    if (m_worldValid && SameTransform(t, m_worldFrom))
        return m_world;
    m_world.resize(m_paths.size());
    const Vector2 o = Offset();
    for (size_t i = 0; i < m_paths.size(); ++i) {
        m_world[i].resize(m_paths[i].size());
        for (size_t k = 0; k < m_paths[i].size(); ++k)
            m_world[i][k] = t.Apply(m_paths[i][k] + o);
    }
    m_worldFrom = t;
    m_worldValid = true;
    return m_world;
}

bool PolygonCollider2D::OverlapPoint(Vector2 _world) const {
    return Polygon::Contains(WorldPaths(), _world);
}

}  // namespace Engine
