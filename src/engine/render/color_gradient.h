#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct GradientColorKey {
    Color color;  // alpha ignored: alpha has its own keys
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // the first key at or after t
};

// A colour over t in [0, 1] from colour keys and alpha keys (trails over their length, hair
// colours, countdown colours). Keys need not be sorted; t outside [0, 1] is clamped. No colour
// keys reads as white, no alpha keys as opaque.
struct ColorGradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float _t) const;

    static ColorGradient Solid(Color _color);
    // _from at 0 to _to at 1, alpha included.
    static ColorGradient Between(Color _from, Color _to);
};

}  // namespace Engine
