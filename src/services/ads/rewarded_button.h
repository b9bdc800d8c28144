#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace VantorTools::Ads {

// Raised after a rewarded video with its result: true when the reward was earned.
using ClickAfterRewardedEvent = Engine::UI::UiEvent<bool>;

// A button that follows whether a rewarded video can be shown, while it is enabled, and routes
// a tap through the ads manager. Derived buttons show the two states.
class RewardedButton : public Engine::Component {
  public:
    Engine::UI::UiEvent<> OnClickBeforeRewarded;
    ClickAfterRewardedEvent OnClickAfterRewarded;

    // The tap: the before event; then, only when a video is available, the video and the
    // after event with its result.
    virtual void OnClick();
    // Makes _button's clicks call OnClick.
    void BindClick(Engine::UI::Button* _button);

    // For looking at a layout's two states without a video.
    void DebugOnRewardedVideoAvailable() { OnRewardedVideoAvailable(); }
    void DebugOnRewardedVideoNotAvailable() { OnRewardedVideoNotAvailable(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnRewardedVideoAvailable() = 0;
    virtual void OnRewardedVideoNotAvailable() = 0;
};

}  // namespace VantorTools::Ads
