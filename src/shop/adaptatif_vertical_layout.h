#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/core/range.h"

namespace Engine::UI {
class RectTransform;
class VerticalLayout;
}  // namespace Engine::UI

namespace Menus {

// Insets a rectangle by the screen's shape: a narrow phone gets the `min` insets, a squarer
// screen the `max` ones, and every ratio between them a blend.
class AdaptatifVerticalLayout : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::VerticalLayout> verticalLayoutGroup;
    Vesk::Range ratio{0.45f, 0.75f};
    Vesk::Range left, right, top, bottom;

    // Applies the insets for the current screen ratio.
    void Apply();
    // Where _screenRatio lies between ratio.min and ratio.max, 0..1; 0 when they are equal.
    float Blend(float _screenRatio) const;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool m_subscribed = false;
};

}  // namespace Menus
