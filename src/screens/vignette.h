#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "framework/menus/menu.h"

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace Menus {

// The red warning overlay: a full-screen darkening that breathes between transparent and
// 1.25 times its strength, while the strength glides toward a target the cutting tool sets.
// The strength is shared by every instance, so the tool can write it before the screen exists.
class Vignette : public Vesk::Menu<Vignette> {
  public:
    static constexpr std::string_view kClassName = "Menus.Vignette";
    static constexpr float kStrenghtSmoothTime = 0.25f;
    static constexpr float kOpacityPerStrenght = 1.25f;

    // Authored.
    float animationLoopDuration = 0.25f;
    Engine::Ref<Engine::UI::CanvasGroup> vignetteCanvasGroup;

    // Only sets the target; the strength follows it frame by frame.
    static void SetVignetteStrenght(float _value);
    static float VignetteStrenght();
    static float VignetteStrenghtTarget();
    static float VignetteStrenghtVelocity();
    // Strength and target at once, velocity 0: for previews that must show a settled overlay.
    static void SetVignetteStrenghtNow(float _value);

    void ButtonSomething() {}

    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
    void OnFrame() override;

  private:
    void SetBreath(float _p);
};

}  // namespace Menus
