#pragma once

#include "engine/core/object.h"
#include "engine/routines/routines.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace VantorTools::Ads {

// A "no thanks" button that appears after a moment of real time. Its opacity group is the one
// on its node (added when there is none), hidden as soon as the button is created.
class NoThanksButton : public Engine::Component {
  public:
    static constexpr float kFadeDuration = 0.25f;

    float noThanksDelay = 1.0f;  // real seconds
    Engine::Ref<Engine::UI::CanvasGroup> noThanksCanvasGroup;

    // Starts the wait again with another delay (a builder that authors its own).
    void Restart(float _delay);

  protected:
    void OnCreate() override;

  private:
    Engine::RoutineHandle m_reveal;
};

}  // namespace VantorTools::Ads
