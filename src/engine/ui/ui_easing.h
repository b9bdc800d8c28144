#pragma once

namespace Engine::UI::UiEasing {

// The page snapper's curve (out-cubic: fast start, gentle landing).
inline float Snap(float _t) {
    float u = 1.0f - _t;
    return 1.0f - u * u * u;
}

}  // namespace Engine::UI::UiEasing
