#pragma once

#include "engine/core/math.h"

namespace Vesk {

// The critically damped smooth-damp step: moves _current toward _target over about
// _smoothTime seconds, carrying _velocity between calls, and never overshoots. A smooth time
// below 0.0001 s is taken as 0.0001 s, so 0 reaches the target at once.
float SmoothDamp(float _current, float _target, float& _velocity, float _smoothTime,
                 float _deltaTime);
// Vectors step per component.
Engine::Vector2 SmoothDamp(Engine::Vector2 _current, Engine::Vector2 _target,
                           Engine::Vector2& _velocity, float _smoothTime, float _deltaTime);
Engine::Vector3 SmoothDamp(Engine::Vector3 _current, Engine::Vector3 _target,
                           Engine::Vector3& _velocity, float _smoothTime, float _deltaTime);

}  // namespace Vesk
