/*
 * Fits a rectangle's four insets to the screen ratio. Blend turns the ratio into a 0..1 weight and
 * Apply mixes each inset with it, once at start and again on every ratio change until the
 * component is destroyed.
 */
#include "shop/adaptatif_vertical_layout.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "framework/device/device.h"

namespace Menus {

float AdaptatifVerticalLayout::Blend(float _screenRatio) const {
    // Equal bounds name one ratio: at or past it takes the max insets.
    if (ratio.max == ratio.min)
        return _screenRatio >= ratio.max ? 1.0f : 0.0f;
    // With the default bounds 0.45 and 0.75, a ratio of 0.6 gives 0.5; 0.9 gives 1.5, which is
    // clamped to 1.
    const float t = (_screenRatio - ratio.min) / (ratio.max - ratio.min);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

void AdaptatifVerticalLayout::Apply() {
    Engine::UI::RectTransform* rt = rectTransform.Get();
    if (!rt)
        return;
    const float t = Blend(Vesk::Device::Ratio());
    const Engine::Vector2 min{std::round(left.Lerp(t)), std::round(bottom.Lerp(t))};
    // The maximum offset runs from the top right corner, so an inset of 20 is stored as -20.
    const Engine::Vector2 max{-std::round(right.Lerp(t)), -std::round(top.Lerp(t))};
    if (rt->OffsetMin() != min)
        rt->SetOffsetMin(min);
    if (rt->OffsetMax() != max)
        rt->SetOffsetMax(max);
}

void AdaptatifVerticalLayout::OnStart() {
    Apply();
    Vesk::Device::AddOnRatioChanged(Vesk::Delegate<>::Bind(this, &AdaptatifVerticalLayout::Apply));
    m_subscribed = true;
}

void AdaptatifVerticalLayout::OnDestroy() {
    if (m_subscribed)
        Vesk::Device::RemoveOnRatioChanged(
            Vesk::Delegate<>::Bind(this, &AdaptatifVerticalLayout::Apply));
    m_subscribed = false;
}

}  // namespace Menus
