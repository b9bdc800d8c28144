#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/range.h"

namespace Vesk {

// A free-running back-and-forth of opacity, uniform scale and rotation. Each aspect runs only
// when it is on and its target exists; all of them share one looping sequence.
class Pulse : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Node> transform;
    float frequency = 1.0f;  // seconds for a full cycle, there and back
    bool fade = true;
    Range fadeRange{0.95f, 1.0f};
    bool scale = true;
    Range scaleRange{0.95f, 1.0f};
    bool rotation = true;
    Range rotationRange{-5.0f, 5.0f};
    Engine::Tween sequence;

  protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Vesk
