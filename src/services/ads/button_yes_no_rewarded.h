#pragma once

#include "engine/core/object.h"
#include "engine/routines/routines.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_event.h"
#include "services/ads/rewarded_button.h"

namespace VantorTools::Ads {

// A yes (watch a video) / no pair. The decline button stays hidden for a moment of real time
// each time the pair is shown, so the offer is read before it can be refused.
class ButtonYesNoRewarded : public Engine::Component {
  public:
    static constexpr float kFadeDuration = 0.25f;

    Engine::Ref<Engine::UI::CanvasGroup> noButtonCanvasGroup;
    float noButtonDelay = 1.0f;  // real seconds
    Engine::UI::UiEvent<> OnNo;
    Engine::UI::UiEvent<> OnYesBeforeRewarded;
    ClickAfterRewardedEvent OnYesAfterRewarded;

    void OnClickNo() { OnNo.Invoke(); }
    void OnClickYesBeforeRewarded() { OnYesBeforeRewarded.Invoke(); }
    void OnClickYesAfterRewarded(bool _result) { OnYesAfterRewarded.Invoke(_result); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::RoutineHandle m_reveal;
};

}  // namespace VantorTools::Ads
