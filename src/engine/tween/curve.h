#pragma once

#include <vector>

namespace Engine {

// One key of a curve: its value at a time, and the slopes arriving at it and leaving it.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// An authored curve: keys sorted by time, cubic Hermite between neighbours, flat outside the
// first and last key. An infinite tangent holds the value until the next key (a step).
struct Curve {
    std::vector<CurveKey> keys;

    float Evaluate(float _time) const;
    bool Empty() const { return keys.empty(); }
    // Keys out of order are sorted; used after decoding authored data.
    void SortKeys();

    // A straight line from (0, 0) to (1, 1), and a flat curve at one value.
    static Curve Linear();
    static Curve Constant(float _value);
};

}  // namespace Engine
