#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace Vesk {

// Whether a query hits trigger shapes; UseGlobal follows the engine (triggers are hit).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

namespace PhysicsExtensions {

// Casts an arc of _rayNumber straight segments: the point at _radius from _center in
// _startDirection, turned step by step about _axis until it has swept _angle degrees, each
// step tested with a line cast (depth is ignored: the scene's shapes are flat). The first hit
// in arc order fills _hitInfo and gives true; without one _hitInfo is cleared.
bool CircularCast(
    Engine::Vector3 _center, Engine::Vector3 _axis, float _radius, Engine::Vector3 _startDirection,
    float _angle, int _rayNumber, Engine::CastHit2D& _hitInfo,
    uint32_t _layerMask = Engine::kAllLayers,
    QueryTriggerInteraction _queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

// _vector turned by _degrees about _axis (right-handed; a zero axis leaves it unchanged).
Engine::Vector3 RotateAbout(Engine::Vector3 _vector, Engine::Vector3 _axis, float _degrees);

}  // namespace PhysicsExtensions
}  // namespace Vesk
