/*
 * Moves a shared strength toward its target each frame, while an endless tween turns that strength
 * into the overlay's opacity. The setters only write the shared values, so they work with no
 * instance alive; the next frame or tween step picks the change up.
 */
#include "screens/vignette.h"

#include "engine/core/reset.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/smooth_damp.h"
#include "framework/time/vesk_time.h"

namespace Menus {
namespace {

struct Shared {
    float vignetteStrenght = 0.0f;
    float vignetteStrenghtTarget = 0.0f;
    float vignetteStrenghtVelocity = 0.0f;
};

Shared& S() {
    static Shared shared;
    static bool registered = [] {
        // Assigns fresh values into the same object, so references handed out earlier stay valid.
        Engine::RegisterReset("Menus::Vignette", [] { S() = Shared{}; });
        return true;
    }();
    (void)registered;
    return shared;
}

}  // namespace

void Vignette::SetVignetteStrenght(float _value) {
    S().vignetteStrenghtTarget = _value;
}

float Vignette::VignetteStrenght() {
    return S().vignetteStrenght;
}

float Vignette::VignetteStrenghtTarget() {
    return S().vignetteStrenghtTarget;
}

float Vignette::VignetteStrenghtVelocity() {
    return S().vignetteStrenghtVelocity;
}

void Vignette::SetVignetteStrenghtNow(float _value) {
    S().vignetteStrenght = _value;
    S().vignetteStrenghtTarget = _value;
    // Leftover speed would carry the strength away from the value just set.
    S().vignetteStrenghtVelocity = 0.0f;
}

void Vignette::OnLoadStarted() {
    Engine::Ref<Vignette> self(this);
    // Yoyo plays each loop back the other way, so a full breath takes 2 * 0.25 = 0.5 s by default.
    Engine::Tweens::FromTo(0.0f, 1.0f, animationLoopDuration,
                           [self](float _p) {
                               if (Vignette* vignette = self.Get())
                                   vignette->SetBreath(_p);
                           })
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetOwner(&GetNode());
}

void Vignette::OnFrame() {
    Shared& s = S();
    s.vignetteStrenght =
        Vesk::SmoothDamp(s.vignetteStrenght, s.vignetteStrenghtTarget, s.vignetteStrenghtVelocity,
                         kStrenghtSmoothTime, Vesk::VeskTime::Delta());
}

void Vignette::SetBreath(float _p) {
    // The strength is read on every step, so a change shows in the middle of a breath. At strength
    // 0.4 the peak is 1.25 * 0.4 = 0.5, and halfway through it is 0.25.
    if (Engine::UI::CanvasGroup* group = vignetteCanvasGroup.Get())
        group->SetAlpha(Engine::Lerp(0.0f, kOpacityPerStrenght * S().vignetteStrenght, _p));
}

}  // namespace Menus
