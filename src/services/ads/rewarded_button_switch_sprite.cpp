/*
 * Turns the base class's availability hooks into a look: icon, interactability and a ticking
 * rotation. The base OnEnable calls one of the hooks at once, so the icon is set before the
 * progress ring is handled. The ring has its own tween and does not depend on availability.
 */
#include "services/ads/rewarded_button_switch_sprite.h"

#include <cmath>

#include "engine/scene/node.h"

namespace VantorTools::Ads {

void RewardedButtonSwitchSprite::OnEnable() {
    RewardedButton::OnEnable();
    if (!showProgression) {
        if (Engine::UI::Image* ring = imageProgression.Get())
            ring->GetNode().SetActive(false);
    }
    if (autoProgression)
        StartProgression(autoProgressionDuration);
}

void RewardedButtonSwitchSprite::OnDisable() {
    RewardedButton::OnDisable();
    // Clearing the flag makes the next enable hide the ring, unless the flag is set again before
    // then; autoProgression brings the ring back either way.
    showProgression = false;
    progressionTween.Pause();
}

void RewardedButtonSwitchSprite::OnDestroy() {
    rotateTweener.Kill();
    progressionTween.Kill();
}

void RewardedButtonSwitchSprite::ShowProgression() {
    showProgression = true;
    if (Engine::UI::Image* ring = imageProgression.Get())
        ring->GetNode().SetActive(true);
}

void RewardedButtonSwitchSprite::StartProgression(float _duration) {
    ShowProgression();
    Engine::UI::Image* ring = imageProgression.Get();
    if (!ring)
        return;
    // Full at once, without waiting for the tween's first step.
    ring->SetFillAmount(1.0f);
    // A drain already running would write to the same fill amount.
    progressionTween.Kill();
    Engine::Ref<Engine::UI::Image> ref(ring);
    progressionTween = Engine::Tweens::FromTo(1.0f, 0.0f, _duration,
                                              [ref](float _fill) {
                                                  if (Engine::UI::Image* r = ref.Get())
                                                      r->SetFillAmount(_fill);
                                              })
                           .SetEase(Engine::Ease::Linear)
                           .SetOwner(&ring->GetNode());
}

void RewardedButtonSwitchSprite::OnRewardedVideoAvailable() {
    if (Engine::UI::Image* icon = image.Get())
        icon->SetSprite(spriteVideoAvailable);
    if (Engine::UI::Button* b = button.Get())
        b->SetInteractable(true);
    // Killed before the angle is reset, or a later step would turn the icon again.
    rotateTweener.Kill();
    rotateTweener = {};
    SetIconRotation(0.0f);
}

void RewardedButtonSwitchSprite::OnRewardedVideoNotAvailable() {
    if (Engine::UI::Image* icon = image.Get())
        icon->SetSprite(spriteVideoNotAvailable);
    if (Engine::UI::Button* b = button.Get())
        b->SetInteractable(false);
    // A repeated notice while the icon is turning keeps the running tween, so the rotation does
    // not jump back to 0.
    if (!rotateVideoNotAvailable || rotateTweener.IsActive())
        return;
    const float turn = rotationDirection == RotationDirections::Right ? -360.0f : 360.0f;
    Engine::Ref<RewardedButtonSwitchSprite> self(this);
    rotateTweener = Engine::Tweens::FromTo(0.0f, turn, rotateSpeed,
                                           [self](float _angle) {
                                               if (auto* s = self.Get())
                                                   s->SetIconRotation(_angle);
                                           })
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1)
                        .SetOwner(&GetNode());
}

void RewardedButtonSwitchSprite::SetIconRotation(float _angle) {
    Engine::UI::Image* icon = image.Get();
    if (!icon)
        return;
    // Ticks round in rotateStep jumps per turn.
    const float step = rotateStep > 0 ? 360.0f / static_cast<float>(rotateStep) : 0.0f;
    // With rotateStep 8 a step is 45 degrees: angle 100 gives floor(2.22) * 45 = 90. Floor rounds
    // down for negative angles too, so a right turn at -100 shows -135. A rotateStep of 0 or less
    // leaves the angle smooth.
    const float shown = step > 0.0f ? std::floor(_angle / step) * step : _angle;
    icon->GetNode().SetLocalRotation(shown);
}

}  // namespace VantorTools::Ads
