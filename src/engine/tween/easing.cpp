/*
 * Maps an Ease and a played fraction to an eased fraction through a table of plain functions, and
 * converts between an Ease and its name. Evaluate deals with a bad Ease and with fractions at or
 * beyond the ends before it calls the table, so the formulas only have to hold strictly between 0
 * and 1. The function table and the name table are both indexed by the enum value, so a new curve
 * needs an entry at the same position in the enum and in both tables.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine::Easing {
namespace {

// Sets how far the Back curves overshoot: OutBack peaks at about 1.1. InOutBack halves the height
// of each half, so it takes the larger factor to still overshoot by about 0.1.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point. As n is d squared,
// neighbouring pieces meet at 1: at t = 2/d the second gives 0.25 + 0.75. For t = 0.5 the second
// piece applies, and the result is 0.015625 + 0.75 = 0.765625.
float OutBounceF(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

using Fn = float (*)(float);

// Indexed by Ease; the order must follow the enum.
constexpr Fn kTable[] = {
    [](float t) { return t; },
    [](float t) { return 1.0f - std::cos(t * kPi * 0.5f); },
    [](float t) { return std::sin(t * kPi * 0.5f); },
    [](float t) { return -(std::cos(kPi * t) - 1.0f) * 0.5f; },
    [](float t) { return t * t; },
    [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); },
    [](float t) {
        // Both halves give 0.5 at t = 0.5: 2 * 0.25 on the left, 1 - 1 * 0.5 on the right. The
        // higher powers below join the same way.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    },
    [](float t) { return t * t * t; },
    [](float t) { return 1.0f - std::pow(1.0f - t, 3.0f); },
    [](float t) {
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1.0f - std::pow(1.0f - t, 4.0f); },
    [](float t) {
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
    },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1.0f - std::pow(1.0f - t, 5.0f); },
    [](float t) {
        return t < 0.5f ? 16.0f * t * t * t * t * t
                        : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) * 0.5f;
    },
    [](float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); },
    [](float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); },
    [](float t) {
        // The powers only come close to the ends: at t = 0 the formula would give about 0.0005,
        // not 0.
        if (t <= 0.0f)
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); },
    [](float t) {
        // The roots need t within [0, 1]; outside it their arguments turn negative and the result
        // is not a number.
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
    },
    [](float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; },
    [](float t) {
        float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    },
    [](float t) {
        if (t < 0.5f)
            return (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) * 0.5f;
        float u = 2.0f * t - 2.0f;
        return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
    },
    [](float t) {
        // At t = 0 the formula would leave about -0.0005, so the ends are answered directly.
        if (t <= 0.0f || t >= 1.0f)
            return t <= 0.0f ? 0.0f : 1.0f;
        return -std::pow(2.0f, 10.0f * t - 10.0f) *
               std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    },
    [](float t) {
        if (t <= 0.0f || t >= 1.0f)
            return t <= 0.0f ? 0.0f : 1.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) +
               1.0f;
    },
    [](float t) {
        if (t <= 0.0f || t >= 1.0f)
            return t <= 0.0f ? 0.0f : 1.0f;
        constexpr float c = 2.0f * kPi / 4.5f;
        // At t = 0.5 the sine is -1, so both branches give 0.5 and the halves join.
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) *
                         0.5f
                   : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) *
                             0.5f +
                         1.0f;
    },
    [](float t) { return 1.0f - OutBounceF(1.0f - t); },
    [](float t) { return OutBounceF(t); },
    [](float t) {
        // Left half: OutBounceF mirrored and run backwards; right half: run forwards. Both are
        // squeezed to half height and meet at 0.5.
        return t < 0.5f ? (1.0f - OutBounceF(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounceF(2.0f * t - 1.0f)) * 0.5f;
    },
};
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == static_cast<size_t>(Ease::Count));

constexpr const char* kNames[] = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(Ease::Count));

}  // namespace

// A value outside the enum falls back to Linear; a negative one becomes huge as size_t and is
// caught by the same test.
float Evaluate(Ease _ease, float _t) {
    size_t i = static_cast<size_t>(_ease);
    if (i >= static_cast<size_t>(Ease::Count))
        i = 0;
    if (_t <= 0.0f)
        return 0.0f;
    if (_t >= 1.0f)
        return 1.0f;
    return kTable[i](_t);
}

const char* Name(Ease _ease) {
    size_t i = static_cast<size_t>(_ease);
    return i < static_cast<size_t>(Ease::Count) ? kNames[i] : "Linear";
}

// The match is exact, including case. On failure _ease keeps the value the caller gave it.
bool FromName(std::string_view _name, Ease& _ease) {
    for (size_t i = 0; i < static_cast<size_t>(Ease::Count); ++i) {
        if (_name == kNames[i]) {
            _ease = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace Engine::Easing
