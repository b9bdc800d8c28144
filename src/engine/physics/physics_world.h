#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

class Collider2D;
class Node;

// Every layer.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

enum class TriggerQuery { Collide, Ignore };

// One contact of a cast, in world space.
struct CastHit2D {
    Ref<Collider2D> collider;
    Ref<Node> node;         // the collider's node
    Vector2 point;          // where the moving circle first touches the shape
    Vector2 normal;         // the shape's surface normal there, facing the circle
    Vector2 centroid;       // the circle's centre at that moment
    float distance = 0.0f;  // travelled along the cast before the contact
    float fraction = 0.0f;  // distance over the cast's length (0 for a zero-length cast)
};

// The registry of live colliders and the queries against them. Colliders register themselves;
// the queries skip disabled ones, inactive nodes and layers outside the mask. Queries do not
// allocate once the caller's result list has grown to its working size.
namespace Physics2D {

// Moves a circle of _radius from _origin along _direction for _distance and reports every
// collider it touches, nearest first (a shape already touching the circle at the start is hit
// at distance 0). A zero distance or direction tests the circle where it stands. _hits is
// cleared first; returns the number of hits.
int CircleCast(Vector2 _origin, float _radius, Vector2 _direction, float _distance,
               uint32_t _layerMask, std::vector<CastHit2D>& _hits,
               TriggerQuery _triggers = TriggerQuery::Collide);

// The first collider on the segment from _start to _end (a cast of radius zero).
bool Linecast(Vector2 _start, Vector2 _end, uint32_t _layerMask, CastHit2D& _hit,
              TriggerQuery _triggers = TriggerQuery::Collide);

// The first registered collider that contains the point, or nullptr.
Collider2D* OverlapPoint(Vector2 _point, uint32_t _layerMask,
                         TriggerQuery _triggers = TriggerQuery::Collide);

// Registration, done by the colliders themselves.
void Register(Collider2D* _collider);
void Unregister(Collider2D* _collider);
int RegisteredCount();

}  // namespace Physics2D
}  // namespace Engine
