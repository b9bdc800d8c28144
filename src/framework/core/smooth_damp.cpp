/*
 * Eases a value toward a target with a damped spring step, the vector forms running it once per
 * component with that component's own velocity.
 */
#include "framework/core/smooth_damp.h"

#include <algorithm>

namespace Vesk {

float SmoothDamp(float _current, float _target, float& _velocity, float _smoothTime,
                 float _deltaTime) {
    const float smoothTime = std::max(0.0001f, _smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * _deltaTime;
    // Approximates exp(-x) without calling it. From 0 to 10 at rest, with smooth time 1 and step
    // 0.5, x is 1, e about 0.368, and the result about 2.63 with velocity about 7.37.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = _current - _target;
    const float t = (_velocity + omega * change) * _deltaTime;
    _velocity = (_velocity - omega * t) * e;
    float next = _target + (change + t) * e;
    // Past the target means there: stop on it.
    if ((_target - _current > 0.0f) == (next > _target)) {
        next = _target;
        // The velocity goes too, otherwise the next call would start with the speed that carried
        // the value past the target.
        _velocity = 0.0f;
    }
    return next;
}

Engine::Vector2 SmoothDamp(Engine::Vector2 _current, Engine::Vector2 _target,
                           Engine::Vector2& _velocity, float _smoothTime, float _deltaTime) {
    return {SmoothDamp(_current.x, _target.x, _velocity.x, _smoothTime, _deltaTime),
            SmoothDamp(_current.y, _target.y, _velocity.y, _smoothTime, _deltaTime)};
}

Engine::Vector3 SmoothDamp(Engine::Vector3 _current, Engine::Vector3 _target,
                           Engine::Vector3& _velocity, float _smoothTime, float _deltaTime) {
    return {SmoothDamp(_current.x, _target.x, _velocity.x, _smoothTime, _deltaTime),
            SmoothDamp(_current.y, _target.y, _velocity.y, _smoothTime, _deltaTime),
            SmoothDamp(_current.z, _target.z, _velocity.z, _smoothTime, _deltaTime)};
}

}  // namespace Vesk
