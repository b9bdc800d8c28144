#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/ads/rewarded_button.h"

namespace VantorTools::Ads {

// A rewarded button whose icon switches with availability: interactable with the video icon
// while a video can be shown; otherwise greyed out with a waiting icon that can tick round.
// An optional ring drains to show how long the offer lasts.
class RewardedButtonSwitchSprite : public RewardedButton {
  public:
    enum class RotationDirections { Right = 0, Left = 1 };

    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Image> image;
    std::shared_ptr<Engine::Render::Sprite> spriteVideoAvailable;
    std::shared_ptr<Engine::Render::Sprite> spriteVideoNotAvailable;
    bool rotateVideoNotAvailable = false;
    Engine::Tween rotateTweener;
    float rotateSpeed = 1.0f;  // seconds per turn
    int rotateStep = 8;        // positions per turn
    RotationDirections rotationDirection = RotationDirections::Right;
    Engine::Ref<Engine::UI::Image> imageProgression;
    bool autoProgression = false;
    float autoProgressionDuration = 3.0f;
    Engine::Tween progressionTween;
    bool showProgression = false;

    // Shows the ring full and drains it over _duration seconds.
    void StartProgression(float _duration);
    void ShowProgression();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRewardedVideoAvailable() override;
    void OnRewardedVideoNotAvailable() override;

  private:
    void SetIconRotation(float _angle);
};

}  // namespace VantorTools::Ads
