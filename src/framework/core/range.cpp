/*
 * Maps values to and from positions within a float range, and supplies random draws and text for
 * both the float and the integer pair.
 */
#include "framework/core/range.h"

#include <cmath>

#include "engine/random/random.h"
#include "framework/core/text_form.h"

namespace Vesk {

float Range::Percent(float _value) const {
    float p = (_value - min) / (max - min);
    // 0 / 0 stays NaN, as when min, max and the value are equal; any other finite value over equal
    // bounds divides to infinity and clamps to 0 or 1.
    if (std::isnan(p))
        return p;
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

float Range::Lerp(float _t) const {
    float t = _t < 0.0f ? 0.0f : (_t > 1.0f ? 1.0f : _t);
    return min + (max - min) * t;
}

float Range::Random() const {
    return Engine::Random::Range(min, max);
}

std::string Range::ToString() const {
    return "min: " + NumberText(min) + " - max: " + NumberText(max);
}

RangeInt::RangeInt(Engine::Vector2 _v)
    : min(static_cast<int>(std::nearbyint(_v.x))), max(static_cast<int>(std::nearbyint(_v.y))) {}

int RangeInt::Random() const {
    return Engine::Random::Range(min, max);
}

std::string RangeInt::ToString() const {
    return "min: " + std::to_string(min) + " - max: " + std::to_string(max);
}

}  // namespace Vesk
