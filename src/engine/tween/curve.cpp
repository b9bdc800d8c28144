/*
 * Evaluates a curve through keys by cubic Hermite interpolation and holds the end values outside
 * the key range. Evaluate expects the keys sorted by time, which SortKeys provides.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Curve::Evaluate(float _time) const {
    if (keys.empty())
        return 0.0f;
    if (keys.size() == 1 || _time <= keys.front().time)
        return keys.front().value;
    if (_time >= keys.back().time)
        return keys.back().value;
    // The last key at or before the time; keys are few, a linear search is fine.
    size_t i = 0;
    // Stops at the last but one key, so i + 1 exists. With keys at 0, 1, 1, 2, time 1 picks the
    // second key at 1.
    while (i + 2 < keys.size() && keys[i + 1].time <= _time)
        ++i;
    const CurveKey& a = keys[i];
    const CurveKey& b = keys[i + 1];
    float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    // An infinite tangent makes a step: the value holds until the next key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    float s = (_time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to s.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void Curve::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& x, const CurveKey& y) { return x.time < y.time; });
}

Curve Curve::Linear() {
    Curve c;
    c.keys = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    return c;
}

Curve Curve::Constant(float _value) {
    Curve c;
    c.keys = {{0.0f, _value, 0.0f, 0.0f}};
    return c;
}

}  // namespace Engine
