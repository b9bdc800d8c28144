/*
 * Evaluates a colour gradient by sampling its colour keys and its alpha keys separately, then
 * joining the two results. Both go through one search that finds the keys around t and lets the
 * caller's function mix them.
 */
#include "engine/render/color_gradient.h"

namespace Engine {
namespace {

// Value at _t from keys given as (time, value) through the accessors, by mode.
template <class Keys, class TimeOf, class Mix>
auto Sample(const Keys& _keys, float _t, GradientMode _mode, TimeOf _time, Mix _mix) {
    // One pass finds the latest key at or before _t and the earliest at or after it, so unsorted
    // keys work. The list must not be empty.
    const auto* before = &_keys.front();
    const auto* after = &_keys.front();
    bool haveBefore = false, haveAfter = false;
    for (const auto& k : _keys) {
        float kt = _time(k);
        // Among keys at the same time, the last one listed wins here and the first one wins below,
        // so two keys at 0.5 make a hard step in Blend mode.
        if (kt <= _t && (!haveBefore || kt >= _time(*before))) {
            before = &k;
            haveBefore = true;
        }
        if (kt >= _t && (!haveAfter || kt < _time(*after))) {
            after = &k;
            haveAfter = true;
        }
    }
    if (!haveAfter)
        return _mix(*before, *before, 0.0f);  // past the last key
    if (_mode == GradientMode::Fixed || !haveBefore)
        return _mix(*after, *after, 0.0f);
    // The span is zero when _t sits on a key, and the guard avoids 0 / 0. Keys at 0.2 and 0.6 with
    // _t 0.3 give 0.1 / 0.4 = 0.25.
    float span = _time(*after) - _time(*before);
    float f = span > 1e-6f ? (_t - _time(*before)) / span : 0.0f;
    return _mix(*before, *after, f);
}

}  // namespace

Color ColorGradient::Evaluate(float _t) const {
    float t = Clamp01(_t);
    Color rgb = Color::White();
    if (!colorKeys.empty()) {
        rgb = Sample(
            colorKeys, t, mode, [](const GradientColorKey& k) { return k.time; },
            [](const GradientColorKey& a, const GradientColorKey& b, float f) {
                return Color::Lerp(a.color, b.color, f);
            });
    }
    float alpha = 1.0f;
    if (!alphaKeys.empty()) {
        alpha = Sample(
            alphaKeys, t, mode, [](const GradientAlphaKey& k) { return k.time; },
            [](const GradientAlphaKey& a, const GradientAlphaKey& b, float f) {
                return Lerp(a.alpha, b.alpha, f);
            });
    }
    // Replaces whatever alpha the colour keys carried.
    return rgb.WithAlpha(alpha);
}

ColorGradient ColorGradient::Solid(Color _color) {
    ColorGradient g;
    // One key is enough: past time 0 there is no later key, so Sample returns this one.
    g.colorKeys = {{_color, 0.0f}};
    g.alphaKeys = {{_color.a, 0.0f}};
    return g;
}

ColorGradient ColorGradient::Between(Color _from, Color _to) {
    ColorGradient g;
    g.colorKeys = {{_from, 0.0f}, {_to, 1.0f}};
    g.alphaKeys = {{_from.a, 0.0f}, {_to.a, 1.0f}};
    return g;
}

}  // namespace Engine
