/*
 * Answers circle casts, line casts and point queries by testing the registered colliders one after
 * another. A cast becomes a Sweep, Selected filters by state, trigger and layer, and SweepCollider
 * reduces the shape to points and segments that return the earliest touching distance, with kInf
 * meaning no touch. The registry keeps registration order, which decides between equal distances
 * and which collider a point query returns.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "engine/core/reset.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace Engine::Physics2D {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Colliders freed during static destruction (the world's own teardown) may outlive the list.
struct ColliderList {
    std::vector<Collider2D*> items;
    // A plain bool that stays readable after the list is destroyed, so Register and Unregister can
    // check it before they touch the list.
    static inline bool gone = false;
    ColliderList() {
        // The callback holds this, so the list must stay at one address, as the static in Registry
        // does.
        RegisterReset("Engine.Physics2D", [this] { items.clear(); });
    }
    ~ColliderList() { gone = true; }
};

std::vector<Collider2D*>& Registry() {
    static ColliderList list;
    return list.items;
}

// The moving circle: centre o + t·u for t in [0, length].
struct Sweep {
    Vector2 origin;
    Vector2 dir;  // unit, or zero for a cast that stands still
    float length = 0.0f;
    float radius = 0.0f;

    bool Moves() const { return length > 0.0f && !(dir == Vector2{}); }
    Vector2 At(float t) const { return origin + dir * t; }
};

// Earliest t at which the circle touches the point q, or kInf.
float SweepPoint(const Sweep& s, Vector2 q) {
    Vector2 m = s.origin - q;
    float b = Vector2::Dot(m, s.dir);
    float c = m.SqrLength() - s.radius * s.radius;
    if (c <= 0.0f)
        return 0.0f;
    if (!s.Moves() || b > 0.0f)
        return kInf;
    float disc = b * b - c;
    if (disc < 0.0f)
        return kInf;
    float t = -b - std::sqrt(disc);
    return t <= s.length ? std::max(t, 0.0f) : kInf;
}

// Earliest t at which the circle touches the segment a–b, or kInf.
float SweepSegment(const Sweep& s, Vector2 a, Vector2 b) {
    if (Polygon::SqrDistanceToSegment(a, b, s.origin) <= s.radius * s.radius)
        return 0.0f;
    if (!s.Moves())
        return kInf;
    // The circle can first meet the segment at an end or along its side. The ends are tried first,
    // and they are enough when the motion is parallel to the segment (denom is zero).
    float best = std::min(SweepPoint(s, a), SweepPoint(s, b));
    Vector2 e = b - a;
    float len2 = e.SqrLength();
    float denom = Vector2::Cross(e, s.dir);
    if (len2 > 0.0f && denom != 0.0f) {
        Vector2 n = Vector2{-e.y, e.x} / std::sqrt(len2);
        // The side is hit when the centre crosses the segment shifted by the radius, so both
        // shifted copies are tried. For (0, 0)–(4, 0), radius 1 and a centre falling from (2, 3),
        // the copy at y = 1 gives t = 2 and w = 0.5; the one at y = -1 gives t = 4 and loses.
        for (float side : {1.0f, -1.0f}) {
            Vector2 a2 = a + n * (side * s.radius);
            float t = -Vector2::Cross(e, s.origin - a2) / denom;
            if (t < 0.0f || t >= best)
                continue;
            // Fraction along the segment; the slack closes pinholes between neighbouring edges
            // caused by rounding.
            float w = Vector2::Dot(s.At(t) - a2, e) / len2;
            if (w >= -1e-6f && w <= 1.0f + 1e-6f)
                best = t;
        }
    }
    return best <= s.length ? best : kInf;
}

struct Contact {
    float t = kInf;
    Vector2 point;
    Vector2 normal;
};

// Points from the contact to the circle's centre. When the two coincide, as they can with radius
// zero, the edge's perpendicular is used, turned against the motion; an edge of no length falls
// back to the reverse of the motion.
Vector2 FacingNormal(const Sweep& s, Vector2 centre, Vector2 point, Vector2 edge) {
    Vector2 n = (centre - point).Normalized();
    if (!(n == Vector2{}))
        return n;
    n = Vector2{-edge.y, edge.x}.Normalized();
    if (Vector2::Dot(n, s.dir) > 0.0f)
        n = -n;
    if (n == Vector2{})
        n = -s.dir;
    return n;
}

// Against the filled region of closed loops of points.
template <class Loops>
Contact SweepLoops(const Sweep& s, const Loops& loops, bool startsInside) {
    Contact c;
    Vector2 edge;
    Vector2 a0, b0;
    for (const auto& loop : loops) {
        const size_t n = loop.size();
        if (n < 3)
            continue;
        // j trails i and starts at the last point, so the closing edge is tested too.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float t = SweepSegment(s, loop[j], loop[i]);
            if (t < c.t) {
                c.t = t;
                a0 = loop[j];
                b0 = loop[i];
            }
        }
    }
    // A start inside counts as a hit at distance zero, at the origin itself, whichever edge the
    // sweep would reach later.
    if (startsInside) {
        c.t = 0.0f;
        c.point = s.origin;
        c.normal = s.Moves() ? -s.dir : Vector2{0.0f, 0.0f};
        return c;
    }
    // Must come before At: infinity times a zero component of dir would give NaN.
    if (c.t == kInf)
        return c;
    Vector2 centre = s.At(c.t);
    c.point = Polygon::ClosestPointOnSegment(a0, b0, centre);
    edge = b0 - a0;
    c.normal = FacingNormal(s, centre, c.point, edge);
    return c;
}

// Growing the moving circle by the other's radius turns the target into a point. Radii 1 and 2
// with centres 10 apart on the line of motion touch at t = 7, and the contact lies 2 from the
// target's centre.
Contact SweepCircle(const Sweep& s, Vector2 centre, float radius) {
    Contact c;
    Sweep grown = s;
    grown.radius = s.radius + radius;
    c.t = SweepPoint(grown, centre);
    if (c.t == kInf)
        return c;
    Vector2 at = s.At(c.t);
    Vector2 n = (at - centre).Normalized();
    // The centres coincide, so there is no direction between them; the normal opposes the motion,
    // or is zero for a cast that stands still.
    if (n == Vector2{}) {
        c.point = centre;
        c.normal = s.Moves() ? -s.dir : Vector2{};
        return c;
    }
    c.normal = n;
    c.point = centre + n * radius;
    return c;
}

// The casts rely on GetKind matching the concrete class. A new kind needs a case here, or it falls
// through to an empty contact and casts miss it.
Contact SweepCollider(const Sweep& s, const Collider2D& collider) {
    switch (collider.GetKind()) {
        case Collider2D::Kind::Circle: {
            const auto& circle = static_cast<const CircleCollider2D&>(collider);
            return SweepCircle(s, circle.WorldCenter(), circle.WorldRadius());
        }
        case Collider2D::Kind::Box: {
            const auto& box = static_cast<const BoxCollider2D&>(collider);
            // Wrapped as a single loop in a fixed array, so boxes share SweepLoops with polygons
            // without allocating.
            std::array<std::array<Vector2, 4>, 1> loops{box.WorldCorners()};
            return SweepLoops(s, loops, box.OverlapPoint(s.origin));
        }
        case Collider2D::Kind::Polygon: {
            const auto& poly = static_cast<const PolygonCollider2D&>(collider);
            const OutlinePaths& paths = poly.WorldPaths();
            return SweepLoops(s, paths, Polygon::Contains(paths, s.origin));
        }
    }
    return {};
}

bool Selected(const Collider2D* c, uint32_t mask, TriggerQuery triggers) {
    if (!c || !c->IsActiveAndEnabled())
        return false;
    if (triggers == TriggerQuery::Ignore && c->IsTrigger())
        return false;
    int layer = c->Layer();
    // Shifting a 32-bit mask by a negative amount or by 32 and more is undefined, so such layers
    // never match. Layer 3 matches a mask of 8, since 8 >> 3 is 1.
    if (layer < 0 || layer > 31)
        return false;
    return (mask >> layer) & 1u;
}

}  // namespace

int CircleCast(Vector2 _origin, float _radius, Vector2 _direction, float _distance,
               uint32_t _layerMask, std::vector<CastHit2D>& _hits, TriggerQuery _triggers) {
    _hits.clear();
    Sweep s;
    s.origin = _origin;
    s.radius = std::max(0.0f, _radius);
    s.length = _distance > 0.0f ? _distance : 0.0f;
    s.dir = _direction.Normalized();
    // A zero direction or no distance becomes an overlap test at the origin, with length and dir
    // both cleared so the helpers agree that nothing moves.
    if (!s.Moves()) {
        s.length = 0.0f;
        s.dir = {};
    }
    for (Collider2D* collider : Registry()) {
        if (!Selected(collider, _layerMask, _triggers))
            continue;
        Contact c = SweepCollider(s, *collider);
        if (c.t == kInf)
            continue;
        CastHit2D hit;
        hit.collider = collider;
        hit.node = &collider->GetNode();
        hit.point = c.point;
        hit.normal = c.normal;
        hit.centroid = s.At(c.t);
        hit.distance = c.t;
        hit.fraction = (s.length > 0.0f && s.length < kInf) ? c.t / s.length : 0.0f;
        _hits.push_back(hit);
        // Keep nearest first; equal distances stay in registration order.
        for (size_t i = _hits.size() - 1; i > 0 && _hits[i - 1].distance > _hits[i].distance; --i) {
            // One insertion step into a sorted list: 3 arriving after 2 and 5 swaps once, giving
            // 2, 3, 5.
            std::swap(_hits[i - 1], _hits[i]);
        }
    }
    return static_cast<int>(_hits.size());
}

bool Linecast(Vector2 _start, Vector2 _end, uint32_t _layerMask, CastHit2D& _hit,
              TriggerQuery _triggers) {
    Sweep s;
    s.origin = _start;
    s.length = (_end - _start).Length();
    s.dir = (_end - _start).Normalized();
    if (!s.Moves()) {
        s.length = 0.0f;
        s.dir = {};
    }
    bool found = false;
    for (Collider2D* collider : Registry()) {
        if (!Selected(collider, _layerMask, _triggers))
            continue;
        Contact c = SweepCollider(s, *collider);
        // _hit.distance is read only once found is set, so the caller's old contents have no
        // influence. On a tie the collider registered earlier wins.
        if (c.t == kInf || (found && c.t >= _hit.distance))
            continue;
        found = true;
        _hit.collider = collider;
        _hit.node = &collider->GetNode();
        _hit.point = c.point;
        _hit.normal = c.normal;
        _hit.centroid = s.At(c.t);
        _hit.distance = c.t;
        _hit.fraction = s.length > 0.0f ? c.t / s.length : 0.0f;
    }
    if (!found)
        _hit = CastHit2D{};
    return found;
}

// Returns the first match in registration order, with no notion of which collider is nearest or on
// top.
Collider2D* OverlapPoint(Vector2 _point, uint32_t _layerMask, TriggerQuery _triggers) {
    for (Collider2D* collider : Registry()) {
        if (Selected(collider, _layerMask, _triggers) && collider->OverlapPoint(_point)) {
            return collider;
        }
    }
    return nullptr;
}

void Register(Collider2D* _collider) {
    if (ColliderList::gone)
        return;
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), _collider) == r.end())
        r.push_back(_collider);
}

void Unregister(Collider2D* _collider) {
    if (ColliderList::gone)
        return;
    auto& r = Registry();
    auto it = std::find(r.begin(), r.end(), _collider);
    // Erasing shifts the rest down and keeps their order, which ties in the queries depend on. An
    // unknown pointer is ignored.
    if (it != r.end())
        r.erase(it);
}

int RegisteredCount() {
    return static_cast<int>(Registry().size());
}

}  // namespace Engine::Physics2D
