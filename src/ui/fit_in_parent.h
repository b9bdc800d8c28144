#pragma once

#include <limits>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/range.h"

namespace Vesk {

// Scales an element uniformly so that it, plus a margin on each side, fits inside its
// parent, keeping its proportions. Recomputed at the end of every frame.
class FitInParent : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::RectTransform> parent;
    Engine::Ref<Engine::UI::RectTransform> child;
    float margin = 0.0f;
    Range scaleRange{0.25f, std::numeric_limits<float>::infinity()};

    // The scale that fits _child into _parent, or no change (the current scale) when the
    // parent has no area.
    static float FitScale(Engine::Vector2 _parent, Engine::Vector2 _child, float _margin,
                          Range _range, float _current);

    uint8_t Steps() const override { return Engine::kStepLateFrame; }

  protected:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace Vesk
