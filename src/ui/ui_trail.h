#pragma once

#include "engine/core/object.h"
#include "engine/render/trail.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Vesk {

// A world-space trail that follows an interface element: its node sits on the world point
// under the element, and the trail fades out with the element's opacity.
class UiTrail : public Engine::Component {
  public:
    Engine::Ref<Engine::Render::Trail> trailRenderer;
    // The trail's authored lifetime, read when this starts unless given before.
    float trailTimeDefault = 0.0f;
    Engine::Ref<Engine::UI::RectTransform> targetTransform;
    Engine::Ref<Engine::UI::CanvasGroup> targetCanvasGroup;
    bool clearTrail = false;

    // Erases the trail on the next frame.
    void ClearTrail() { clearTrail = true; }

    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Vesk
