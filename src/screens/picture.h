#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/tween/curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/core/delegate.h"
#include "framework/core/range.h"
#include "framework/menus/menu.h"
#include "framework/tasks/task_queue.h"

namespace Menus {

// The screen's authored values (data/screens/picture.json).
struct PictureAuthoring {
    // Capture factor, and the height of the picture's texture window.
    float pictureFactor = 1.0f;
    // Screen ratios over which the texture window slides, and its vertical offset at each end.
    Vesk::Range ratio{0.45f, 0.75f};
    Vesk::Range displacementY{0.0f, 0.1f};
    std::vector<std::string> happyTexts, sadTexts, defaultTexts;
    float likeAnimationDelay = 0.5f;
    float likeAnimation = 0.5f;
    float likePunchScaleStrengh = 0.5f;
    float flashAnimationDuration = 0.4f;
    std::shared_ptr<const Engine::Curve> flashAnimationCurve;
    float polaroidAnimationDuration = 0.5f;
    float polaroidStartRotation = -25.0f;
    float polaroidEndRotation = -4.0f;
    float polaroidStartScale = 2.0f;
    float polaroidEndScale = 1.0f;
    // Layer names hidden from the main camera while the photo is taken.
    std::vector<std::string> layersToHide{"HiddenOnPicture"};

    static const PictureAuthoring& Get();
    // Reads _path (in the data folder); a missing or malformed file keeps the defaults, logged.
    static PictureAuthoring Load(const std::string& _path);
};

// The photo at the end of a level: the finished customer as a polaroid, its likes, and a
// rewarded video that multiplies the level's coins.
class Picture : public Vesk::Menu<Picture> {
  public:
    static constexpr std::string_view kClassName = "Menus.Picture";

    // Class-level: run once when the photo is dismissed, then cleared. The level flow adds
    // its continuation here before it opens the screen.
    static Vesk::Multicast<>& PictureCallback();
    // Photo screens shown since the last successful claim.
    static int32_t& MultiplicatorNotUsed();

    enum class Mood { Happy, Sad, Default };
    // Strict bounds at ±0.33, compared in double precision.
    static Mood MoodOf(float _score);
    // 3 up to the 2nd photo since a claim, 5 for the 3rd and 4th, 10 after.
    static int32_t MultiplicatorFor(int32_t _notUsed);
    // Score01 × the VIP's likes, halves to even.
    static int32_t LikeCount(float _score01, int32_t _defaultVipLike);
    // The raw image's window (top-left origin, as it counts): x and width kept, height
    // _factor, and its bottom edge _displacement.Lerp of where _screenRatio sits in _ratio.
    static Engine::Rect TextureWindow(Engine::Rect _uv, float _factor, Vesk::Range _ratio,
                                      Vesk::Range _displacement, float _screenRatio);

    PictureAuthoring authoring;

    // ---- laid out by the scene builder ----
    Engine::Ref<Engine::UI::RawImage> rawImage;
    Engine::Ref<Engine::UI::Text> hashtagText;
    Engine::Ref<Engine::UI::Text> likeText;
    Engine::Ref<Engine::Node> likeTransform;
    Engine::Ref<Engine::UI::CanvasGroup> flashCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> polaroidCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> polaroidBackgroundCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> buttonsContrainerCanvasGroup;
    Engine::Ref<Engine::Node> polaroidTransform;
    Engine::Ref<Engine::UI::CanvasGroup> rewardCanvasGroup;
    Engine::Ref<Engine::UI::Text> rewardValueText;
    Engine::Ref<Engine::UI::Text> claimButtonText;

    int32_t rewardValue = 0;
    int32_t multiplicator = 3;

    // The claim: a rewarded video multiplies the level's coins.
    void ButtonYes();
    void ButtonNo();
    bool Back() override {
        ButtonNo();
        return true;
    }
    // The rewarded video's answer to the claim: true when the reward was earned.
    void RewardedVideoAnswered(bool _earned);
    // Takes the photo away, then runs PictureCallback and _callback.
    void HidePolaroidAndMenu(std::function<void()> _callback);

    // The photo taken, once it has come (none without a capture).
    const std::shared_ptr<Engine::Render::Texture>& Photo() const { return m_photo; }
    // Runs once the drop-in has begun, half-way through it (previews write that frame).
    static std::function<void()>& OnDropInMiddle();

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override;

  private:
    void SetUp();
    void StartPhotoSequence();
    void Capture(Vesk::TaskCondition& _done);
    void DropIn();
    void AnimateLikes();
    void RestoreCulling();

    std::shared_ptr<Vesk::TaskQueue> m_queue;
    std::shared_ptr<Vesk::TaskQueue> m_claimQueue;
    uint32_t m_cullingMask = 0xFFFFFFFFu;
    bool m_cullingHidden = false;
    std::shared_ptr<Engine::Render::Texture> m_photo;
};

// Registers the scene "Menu_Picture".
void RegisterPictureScene();

}  // namespace Menus
