#pragma once

#include <string_view>

namespace Engine {

// The standard easing curves. Each is a pure function of t in [0, 1] that starts at 0 and
// ends at 1; the Back, Elastic kinds overshoot on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

namespace Easing {
float Evaluate(Ease _ease, float _t);
const char* Name(Ease _ease);
// Reads a name such as "OutBack" (authored data); false when there is no such curve.
bool FromName(std::string_view _name, Ease& _ease);
}  // namespace Easing

}  // namespace Engine
