#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine::UI::RectExtensions {

// The lower-left offset's x (left) or y (bottom); the other component is kept.
inline void SetLeft(RectTransform& _r, float _left) {
    _r.SetOffsetMin({_left, _r.OffsetMin().y});
}
inline void SetBottom(RectTransform& _r, float _bottom) {
    _r.SetOffsetMin({_r.OffsetMin().x, _bottom});
}
// The upper-right offset's x becomes -right, or its y -top; the other component is kept.
inline void SetRight(RectTransform& _r, float _right) {
    _r.SetOffsetMax({-_right, _r.OffsetMax().y});
}
inline void SetTop(RectTransform& _r, float _top) {
    _r.SetOffsetMax({_r.OffsetMax().x, -_top});
}

}  // namespace Engine::UI::RectExtensions
