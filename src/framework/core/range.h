#pragma once

#include <string>

#include "engine/core/math.h"

namespace Vesk {

// A float min / max pair. Nothing enforces min <= max.
struct Range {
    float min = 0.0f;
    float max = 0.0f;

    constexpr Range() = default;
    constexpr Range(float _min, float _max) : min(_min), max(_max) {}
    explicit constexpr Range(Engine::Vector2 _v) : min(_v.x), max(_v.y) {}

    // Where value lies between min and max, clamped to [0, 1]; NaN when min == max.
    float Percent(float _value) const;
    // t is clamped to [0, 1] first.
    float Lerp(float _t) const;
    constexpr float Magnitude() const { return max - min; }
    constexpr float Center() const { return (min + max) * 0.5f; }
    constexpr bool Contain(float _value) const { return min <= _value && _value <= max; }
    // The lower bound is tested first.
    constexpr float Clamp(float _value) const {
        return _value < min ? min : (_value > max ? max : _value);
    }
    // Uniform in [min, max] from the global generator.
    float Random() const;
    std::string ToString() const;
    constexpr Engine::Vector2 ToVector2() const { return {min, max}; }
    constexpr bool operator==(const Range&) const = default;
};

// A 32-bit integer min / max pair. Nothing enforces min <= max.
struct RangeInt {
    int min = 0;
    int max = 0;

    constexpr RangeInt() = default;
    constexpr RangeInt(int _min, int _max) : min(_min), max(_max) {}
    // Each component rounded to the nearest integer, halves to the even neighbour.
    explicit RangeInt(Engine::Vector2 _v);

    constexpr int Magnitude() const { return max - min; }
    // Integer arithmetic, truncated toward zero.
    constexpr int Center() const {
        return static_cast<int>((static_cast<long long>(min) + max) / 2);
    }
    constexpr bool Contain(int _value) const { return min <= _value && _value <= max; }
    constexpr int Clamp(int _value) const {
        return _value < min ? min : (_value > max ? max : _value);
    }
    // Uniform in [min, max): max itself never comes; min when min == max.
    int Random() const;
    std::string ToString() const;
    constexpr Engine::Vector2 ToVector2() const {
        return {static_cast<float>(min), static_cast<float>(max)};
    }
    constexpr bool operator==(const RangeInt&) const = default;
};

}  // namespace Vesk
