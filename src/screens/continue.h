#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/color_gradient.h"
#include "framework/menus/menu.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Menus {

// The second-chance offer after a lost customer: a rewarded video for another try, declined
// by a button or when its countdown runs out.
class Continue : public Vesk::Menu<Continue> {
  public:
    static constexpr std::string_view kClassName = "Menus.Continue";

    // Class-level, set by the caller just before the screen loads; each is cleared once run.
    // Yes: the video was watched to the end. No: declined, timed out or the video failed.
    static std::function<void()>& YesCallback();
    static std::function<void()>& NoCallback();

    // Seconds of game time before the offer declines itself; 0 or less declines at once.
    float autoNoTimer = 5.0f;
    float autoNoTimerStartAt = 0.0f;
    // Elapsed part of the countdown.
    float percent = 1.0f;
    // An answer was given: the countdown stops.
    bool timerFinished = false;
    // Authored: the ring that drains, its colour by the part left, and the seconds left.
    Engine::Ref<Engine::UI::Image> timerProceduralImage;
    Engine::ColorGradient timerGradient;
    Engine::Ref<Engine::UI::Text> timerText;

    void ButtonYes();
    void ButtonNo();
    bool Back() override {
        ButtonNo();
        return true;
    }

    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
    void OnFrame() override;

  private:
    int shownSeconds = -1;  // the number on the ring, to rewrite it only when it changes
    void ShowCountdown();
};

// Registers the scene "Menu_Continue".
void RegisterContinueScene();

}  // namespace Menus
