/*
 * Sweeps an arc through the 2D physics world as a chain of line casts, each segment starting where
 * the one before ended. The points are rotated in 3D and lose their depth only at the cast.
 */
#include "framework/physics/physics_extensions.h"

#include <cmath>

namespace Vesk::PhysicsExtensions {

using Engine::Vector3;

Vector3 RotateAbout(Vector3 _vector, Vector3 _axis, float _degrees) {
    float len = _axis.Length();
    // Written as a negation so that a NaN length also returns early.
    if (!(len > 0.0f))
        return _vector;
    Vector3 k = _axis / len;
    float rad = _degrees * Engine::kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    Vector3 cross{k.y * _vector.z - k.z * _vector.y, k.z * _vector.x - k.x * _vector.z,
                  k.x * _vector.y - k.y * _vector.x};
    float dot = k.x * _vector.x + k.y * _vector.y + k.z * _vector.z;
    // Rodrigues' rotation formula, with k as the unit axis.
    return _vector * c + cross * s + k * (dot * (1.0f - c));
}

bool CircularCast(Vector3 _center, Vector3 _axis, float _radius, Vector3 _startDirection,
                  float _angle, int _rayNumber, Engine::CastHit2D& _hitInfo, uint32_t _layerMask,
                  QueryTriggerInteraction _queryTriggerInteraction) {
    _hitInfo = Engine::CastHit2D{};
    float len = _startDirection.Length();
    Vector3 arm = len > 0.0f ? _startDirection * (_radius / len) : Vector3{};
    const Engine::TriggerQuery triggers =
        _queryTriggerInteraction == QueryTriggerInteraction::Ignore ? Engine::TriggerQuery::Ignore
                                                                    : Engine::TriggerQuery::Collide;
    Vector3 previous = _center + arm;
    for (int k = 1; k <= _rayNumber; ++k) {
        // Each point is turned from the original arm, so rounding does not build up: 90 degrees in
        // 3 steps gives 30, 60 and 90. A count of zero or less casts nothing.
        Vector3 next = _center + RotateAbout(arm, _axis, _angle / _rayNumber * k);
        if (Engine::Physics2D::Linecast(previous.XY(), next.XY(), _layerMask, _hitInfo, triggers)) {
            return true;
        }
        previous = next;
    }
    _hitInfo = Engine::CastHit2D{};
    return false;
}

}  // namespace Vesk::PhysicsExtensions
