/*
 * Runs the photo screen from the shot to the reward. Loading fills in the texts, closes clicks and
 * hides some layers from the camera; a task queue then takes the picture, flashes, puts the photo
 * in the polaroid and drops it in with the buttons. Declining leaves at once, while a watched
 * video first pays a bonus; both end in HidePolaroidAndMenu, which runs the actions waiting in
 * PictureCallback. Those actions, the drop-in hook and the count of unused offers are static and
 * outlast the screen. Most deferred steps hold a Ref to the screen and check it before use.
 */
#include "screens/picture.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "characters/character.h"
#include "economy/player_progress.h"
#include "economy/vip_photos.h"
#include "economy/wallet.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "framework/core/camera_extensions.h"
#include "framework/core/list_extensions.h"
#include "framework/device/color_list.h"
#include "framework/device/device.h"
#include "framework/device/event_system_manager.h"
#include "framework/screenshots/vesk_screen_shot.h"
#include "game/game.h"
#include "game/level.h"
#include "game/names/layers.h"
#include "game/setting.h"
#include "screens/progress.h"
#include "services/ads/ads_manager.h"
#include "shop/catalogue.h"

namespace Menus {
namespace {

using Engine::UI::CanvasGroup;

struct Shared {
    Vesk::Multicast<> pictureCallback;
    int32_t multiplicatorNotUsed = 0;
    std::function<void()> onDropInMiddle;
};

// The reset is registered on first use and assigns a fresh Shared to the same object, so
// references returned by the accessors below stay valid, though their contents are emptied.
Shared& S() {
    static Shared shared;
    static bool registered = [] {
        Engine::RegisterReset("Menus::Picture", [] { S() = Shared{}; });
        return true;
    }();
    (void)registered;
    return shared;
}

// Null without a level or a character in it; callers need to check.
Games::Character* CurrentCharacter() {
    Games::Levels::Level* level = Games::Game::CurrentLevel();
    return level ? level->CurrentCharacter().Get() : nullptr;
}

std::string UpperCase(std::string _text) {
    // std::toupper is undefined for negative values, hence the cast. The text is handled byte by
    // byte, so multi-byte UTF-8 letters aren't raised as letters.
    for (char& c : _text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return _text;
}

void SetAlpha(const Engine::Ref<CanvasGroup>& _group, float _alpha) {
    if (CanvasGroup* group = _group.Get())
        group->SetAlpha(_alpha);
}

// Fades from the alpha the group has to _alpha; the start is read from the group, so callers
// wanting a fixed start set it beforehand. The tween belongs to the group's node. A missing group
// gives an empty tween, which callers still chain SetEase on.
Engine::Tween FadeTo(const Engine::Ref<CanvasGroup>& _group, float _alpha, float _duration) {
    CanvasGroup* group = _group.Get();
    if (!group)
        return {};
    return Engine::Tweens::To([_group] { return _group.Get() ? _group.Get()->Alpha() : 0.0f; },
                              [_group](float _a) { SetAlpha(_group, _a); }, _alpha, _duration)
        .SetOwner(&group->GetNode());
}

void SetText(const Engine::Ref<Engine::UI::Text>& _text, std::string _value) {
    if (Engine::UI::Text* text = _text.Get())
        text->SetText(std::move(_value));
}

// The layers named in the authoring as one mask.
uint32_t MaskOf(const std::vector<std::string>& _names) {
    uint32_t mask = 0;
    for (const std::string& name : _names) {
        // An unknown name gives an empty bit: it is logged and skipped, and the other layers are
        // still hidden.
        uint32_t bit = Games::Layer(name).Mask();
        if (bit == 0)
            Engine::Log::Warning("The photo screen hides the layer \"" + name +
                                 "\", which the project does not have");
        mask |= bit;
    }
    return mask;
}

// A VIP's photo makes its page of the VIP shop: the item made from the same template.
void UnlockVipItem(const std::string& _templatePath) {
    // An empty path is refused, or it would match items that have no template. The search doesn't
    // stop at the first match: each locked VIP item with this path is unlocked, and those already
    // unlocked are passed over without a log line.
    Shops::Poolable* vips = Games::Game::ShopVip();
    if (!vips || _templatePath.empty())
        return;
    for (const auto& group : vips->Groups()) {
        for (const auto& item : group->Items()) {
            auto* vip = dynamic_cast<Shops::ItemVIP*>(item.get());
            if (vip && vip->Character() == _templatePath && !vip->IsUnlocked()) {
                vip->SetIsUnlocked(true);
                Engine::Log::Info("The VIP " + vip->Label() + " joins the album");
            }
        }
    }
}

}  // namespace

// Actions to run once the photo has left. HidePolaroidAndMenu takes them all out before it runs
// them, so each addition counts for one photo.
Vesk::Multicast<>& Picture::PictureCallback() {
    return S().pictureCallback;
}

// Photo screens opened since the last earned video, the current one included. SetUp raises it and
// an earned reward puts it back to 0.
int32_t& Picture::MultiplicatorNotUsed() {
    return S().multiplicatorNotUsed;
}

// Called halfway through the polaroid's drop. It isn't cleared after the call, so it stays set for
// later photos.
std::function<void()>& Picture::OnDropInMiddle() {
    return S().onDropInMiddle;
}

Picture::Mood Picture::MoodOf(float _score) {
    // The comparison is in double on purpose of the limits: a float score of 0.33 widens to about
    // 0.33000001 and is Happy, where a comparison with 0.33f would give Default. The same holds
    // for -0.33 and Sad.
    const double score = _score;
    if (score > 0.33)
        return Mood::Happy;
    if (score < -0.33)
        return Mood::Sad;
    return Mood::Default;
}

// Declined offers raise the next one: screens 1 and 2 give x3, 3 and 4 give x5, and from the fifth
// on it is x10.
int32_t Picture::MultiplicatorFor(int32_t _notUsed) {
    if (_notUsed <= 2)
        return 3;
    if (_notUsed <= 4)
        return 5;
    return 10;
}

int32_t Picture::LikeCount(float _score01, int32_t _defaultVipLike) {
    // In single precision, as the score is kept.
    const float likes = _score01 * static_cast<float>(_defaultVipLike);
    // In the default rounding mode halves go to the even number: a score of 0.5 with 5 likes gives
    // 2.5 and so 2, not 3.
    return static_cast<int32_t>(std::nearbyint(likes));
}

Engine::Rect Picture::TextureWindow(Engine::Rect _uv, float _factor, Vesk::Range _ratio,
                                    Vesk::Range _displacement, float _screenRatio) {
    // The screen's ratio is placed within _ratio, and the same share of _displacement is the
    // window's bottom edge. With a bottom of 0.1 and a factor of 0.6 the window starts at 1 - 0.7
    // = 0.3 from the top and ends at 0.9. The x and width of _uv are kept.
    const float bottom = _displacement.Lerp(_ratio.Percent(_screenRatio));
    // The raw image counts y from the top: the window's top edge lies 1 − (bottom + height)
    // below the texture's top.
    return {_uv.x, 1.0f - (bottom + _factor), _uv.width, _factor};
}

// SetUp has to come first: the sequence uses the authoring it reads, and the layers must be hidden
// before the shot.
void Picture::OnLoadStarted() {
    SetUp();
    StartPhotoSequence();
}

void Picture::SetUp() {
    authoring = PictureAuthoring::Get();
    Games::Character* character = CurrentCharacter();
    // Without a character the score is 0, which picks the default texts.
    const float score = character ? character->Score() : 0.0f;
    const Mood mood = MoodOf(score);
    const std::vector<std::string>& lines = mood == Mood::Happy ? authoring.happyTexts
                                            : mood == Mood::Sad ? authoring.sadTexts
                                                                : authoring.defaultTexts;
    SetText(hashtagText, UpperCase(Vesk::ListExtensions::RandomItem(lines)));

    Games::Levels::Level* level = Games::Game::CurrentLevel();
    rewardValue = level ? level->CoinWin() : 0;
    SetText(rewardValueText, std::to_string(rewardValue));
    SetAlpha(rewardCanvasGroup, 0.0f);

    // Counted before the multiplier is chosen, so the first screen after a claim counts as 1 and
    // offers x3.
    ++MultiplicatorNotUsed();
    multiplicator = MultiplicatorFor(MultiplicatorNotUsed());
    SetText(claimButtonText, "CLAIM x" + std::to_string(multiplicator));

    // Stays closed through the whole sequence; the queue's Ended handler opens clicks again.
    Vesk::EventSystemManager::DisableClick();
    SetAlpha(polaroidCanvasGroup, 0.0f);
    SetAlpha(polaroidBackgroundCanvasGroup, 0.0f);
    SetAlpha(buttonsContrainerCanvasGroup, 0.0f);

    if (Engine::Render::Camera* camera = Engine::Render::Camera::Main()) {
        // The mask is saved before it is changed, and the flag tells RestoreCulling that there is
        // something to give back. Without a main camera neither is set.
        m_cullingMask = camera->cullingMask;
        m_cullingHidden = true;
        Vesk::CameraExtensions::LayerCullingHide(*camera, MaskOf(authoring.layersToHide));
    }
}

void Picture::StartPhotoSequence() {
    Engine::Ref<Picture> self(this);
    m_queue = Vesk::TaskQueue::Create();
    // The queue waits here until Capture's callback reports the photo, so the steps below find
    // m_photo already stored.
    m_queue->AddTaskCondition([self](Vesk::TaskCondition& _task) {
        if (Picture* p = self.Get())
            p->Capture(_task);
    });
    m_queue->AddWait(0.1f);
    m_queue->AddTask([self] {
        Picture* p = self.Get();
        if (!p)
            return;
        // Not before the photo has arrived, or the hidden layers could end up in it.
        p->RestoreCulling();
        if (CanvasGroup* flash = p->flashCanvasGroup.Get()) {
            flash->SetAlpha(0.0f);
            FadeTo(p->flashCanvasGroup, 1.0f, p->authoring.flashAnimationDuration)
                .SetEase(p->authoring.flashAnimationCurve);
        }
    });
    m_queue->AddTask([self] {
        Picture* p = self.Get();
        Engine::UI::RawImage* raw = p ? p->rawImage.Get() : nullptr;
        if (!raw)
            return;
        raw->SetTexture(p->m_photo);
        raw->SetUvRect(TextureWindow(raw->UvRect(), p->authoring.pictureFactor, p->authoring.ratio,
                                     p->authoring.displacementY, Vesk::Device::Ratio()));
    });
    m_queue->AddWait(0.25f);
    // Clicks open once the polaroid has landed.
    m_queue->AddTaskCondition([self](Vesk::TaskCondition& _task) {
        Picture* p = self.Get();
        if (!p)
            return;
        // The task ends after the polaroid's own animation time, not when DropIn returns; the
        // queue then ends and clicks open.
        Engine::Tweens::DelayedCall(p->authoring.polaroidAnimationDuration, _task.Condition())
            .SetOwner(&p->GetNode());
        p->DropIn();
    });
    m_queue->Ended.Add(this, [] { Vesk::EventSystemManager::EnableClick(); });
    m_queue->Start();
}

// Takes the photo into m_photo and reports to the queue. The Progress screen is switched off for
// the shot, and each path goes through `arrived`, which switches it on again.
void Picture::Capture(Vesk::TaskCondition& _task) {
    if (Progress::IsLoaded())
        Progress::SetActive(false);
    auto done = _task.Condition();
    Engine::Ref<Picture> self(this);
    // Progress and the queue are served even when the screen is gone; storing the image is the one
    // part that needs it.
    auto arrived = [self, done](Vesk::VeskScreenShot::Image _image) {
        if (Picture* p = self.Get())
            p->m_photo = std::move(_image);
        if (Progress::IsLoaded())
            Progress::SetActive(true);
        done();
    };
    Vesk::VeskScreenShot* shot = Vesk::VeskScreenShot::TakeScreenshot();
    if (!shot) {
        Engine::Log::Warning("The photo could not be taken: the scene has no VeskScreenShot");
        // Without a photo the sequence still goes on, with an empty image, so clicks are opened in
        // the end.
        arrived(nullptr);
        return;
    }
    shot->SetFactor(authoring.pictureFactor)->SetCallbackTexture(arrived);
    Games::Character* character = CurrentCharacter();
    // The photo is saved to the album folder just for a VIP whose haircut wasn't lost; other
    // photos live as long as the screen.
    if (character && character->IsVip() && !character->Lose()) {
        const std::string templatePath = character->templatePath;
        shot->SetPath(Saves::VipPhotos::Folder())
            ->SetName(Saves::VipPhotos::FileName(character->VipName()))
            ->SetSavePicture(true)
            ->SetThumbnail(true)
            ->SetCallbackPath([templatePath](const std::string& _path) {
                // The item is unlocked by the file's presence, not by the callback alone. With the
                // error code, a failed check counts as missing instead of throwing.
                std::error_code ec;
                if (std::filesystem::exists(_path, ec))
                    UnlockVipItem(templatePath);
            });
    }
}

// Called after the shot and again on unload. The flag makes the second call do nothing, so a mask
// changed in between isn't overwritten, while a screen closed before the shot ended still gives
// the layers back.
void Picture::RestoreCulling() {
    if (!m_cullingHidden)
        return;
    m_cullingHidden = false;
    if (Engine::Render::Camera* camera = Engine::Render::Camera::Main())
        camera->cullingMask = m_cullingMask;
}

void Picture::DropIn() {
    const PictureAuthoring& a = authoring;
    const float duration = a.polaroidAnimationDuration;
    for (const auto* group :
         {&polaroidCanvasGroup, &polaroidBackgroundCanvasGroup, &buttonsContrainerCanvasGroup})
        FadeTo(*group, 1.0f, duration).SetEase(Engine::Ease::OutBack);
    if (Engine::Node* polaroid = polaroidTransform.Get()) {
        // The tweens below are given just their end values, so the start pose is set first.
        polaroid->SetLocalScale({a.polaroidStartScale, a.polaroidStartScale});
        polaroid->SetLocalRotation(a.polaroidStartRotation);
        Engine::Tweens::ScaleTo(polaroid, a.polaroidEndScale, duration)
            .SetEase(Engine::Ease::OutBack);
        Engine::Tweens::RotateTo(polaroid, a.polaroidEndRotation, duration)
            .SetEase(Engine::Ease::OutBack);
    }
    FadeTo(rewardCanvasGroup, 1.0f, 0.5f);
    AnimateLikes();
    // The delay is set up only if there is a hook now, and the hook is looked up again when it
    // fires, as it may have been cleared. The copy keeps the function alive even if the call
    // replaces the hook.
    if (OnDropInMiddle()) {
        Engine::Tweens::DelayedCall(duration * 0.5f, [] {
            if (auto call = OnDropInMiddle())
                call();
        });
    }
}

void Picture::AnimateLikes() {
    Games::Character* character = CurrentCharacter();
    // Without a character the count is half the default likes.
    const float score01 = character ? character->Score01() : 0.5f;
    const int32_t likes = LikeCount(score01, Games::Setting::DefaultVIPLike());
    if (likes <= 0)
        return;
    Engine::Ref<Picture> self(this);
    Engine::Tweens::DelayedCall(
        authoring.likeAnimationDelay,
        [self, likes] {
            Picture* p = self.Get();
            if (!p)
                return;
            const PictureAuthoring& a = p->authoring;
            if (Engine::Node* badge = p->likeTransform.Get())
                Engine::Tweens::PunchScale(badge, a.likePunchScaleStrengh, a.likeAnimation, 10,
                                           1.0f);
            Engine::Tweens::FromTo(
                0.0f, static_cast<float>(likes), a.likeAnimation,
                [text = p->likeText](float _v) {
                    // The count runs through fractions and is rounded as LikeCount does, so it
                    // ends on the exact number.
                    SetText(text, std::to_string(static_cast<int32_t>(std::nearbyint(_v))));
                })
                .SetOwner(&p->GetNode());
        },
        /*_realTime=*/true)
        .SetOwner(&GetNode());
}

// The gate opened by _reEnable travels along with the leaving animation and is called at its end;
// if the screen is already gone it is called at once, or clicks would stay closed.
void Picture::ButtonNo() {
    Engine::Ref<Picture> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (Picture* picture = self.Get()) {
            picture->HidePolaroidAndMenu(std::move(_reEnable));
        } else {
            _reEnable();
        }
    });
}

void Picture::ButtonYes() {
    Engine::Ref<Picture> self(this);
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        // "No video" may answer inside the call: its branch then keeps clicks closed until
        // the photo is gone, and the gate must not be opened behind it.
        auto answered = std::make_shared<bool>(false);
        auto answer = [self, answered](bool _earned) {
            *answered = true;
            if (Picture* p = self.Get())
                p->RewardedVideoAnswered(_earned);
        };
        // Without an ads manager the answer is the same as for a video that wasn't earned: the
        // screen leaves without a bonus.
        if (auto* ads = VantorTools::Ads::AdsManager::Instance()) {
            ads->ShowRewardedVideo(answer);
        } else {
            answer(false);
        }
        // A pending video gets the gate back now; RewardedVideoAnswered closes clicks itself when
        // the answer comes.
        if (!*answered)
            _reEnable();
    });
}

void Picture::RewardedVideoAnswered(bool _earned) {
    Vesk::EventSystemManager::DisableClick();
    if (!_earned) {
        HidePolaroidAndMenu([] { Vesk::EventSystemManager::EnableClick(); });
        return;
    }
    MultiplicatorNotUsed() = 0;
    // One share of the base reward is left out: 50 coins at x3 give 50 * 2 = 100, which is the
    // amount paid and shown here.
    rewardValue = rewardValue * (multiplicator - 1);
    // Paid and saved before anything moves, so leaving now loses nothing.
    if (Saves::PlayerProgress* progress = Games::Game::PlayerProgress()) {
        progress->AddMoney(rewardValue);
        progress->Save();
    }
    SetText(rewardValueText, std::to_string(rewardValue));
    Engine::Ref<Picture> self(this);
    // Copied, so the coin gift needs nothing from the screen when it plays half a second later.
    const int32_t bonus = rewardValue;
    auto queue = Vesk::TaskQueue::Create();
    queue->AddWait(0.5f);
    queue->AddTask([bonus] {
        Wallet::Show(1.5f);
        const Engine::Vector2 centre{Engine::Platform::ScreenWidth() * 0.5f,
                                     Engine::Platform::ScreenHeight() * 0.5f};
        Wallet::AnimateGiftMoney(bonus, 1.0f, 0.2f, centre, 0.33f,
                                 Vesk::ColorList::GetColor("UI_Primary"));
    });
    queue->AddWait(1.0f);
    // The queue ends when the leaving animation has finished and the photo's actions have run;
    // Ended then opens clicks.
    queue->AddTaskCondition([self](Vesk::TaskCondition& _task) {
        if (Picture* p = self.Get())
            p->HidePolaroidAndMenu(_task.Condition());
    });
    queue->Ended.Add(nullptr, [] { Vesk::EventSystemManager::EnableClick(); });
    queue->Start();
    // Kept so that OnUnloadEnded can stop it.
    m_claimQueue = queue;
}

// Fades the polaroid, buttons and reward while the polaroid grows to 2.5 times its resting scale
// and turns back to its start angle. _callback, which may be empty, comes last.
void Picture::HidePolaroidAndMenu(std::function<void()> _callback) {
    const PictureAuthoring& a = authoring;
    const float duration = a.polaroidAnimationDuration;
    FadeTo(polaroidCanvasGroup, 0.0f, duration).SetEase(Engine::Ease::InBack);
    FadeTo(buttonsContrainerCanvasGroup, 0.0f, duration).SetEase(Engine::Ease::InBack);
    FadeTo(rewardCanvasGroup, 0.0f, duration).SetEase(Engine::Ease::InBack);
    if (Engine::Node* polaroid = polaroidTransform.Get()) {
        Engine::Tweens::ScaleTo(polaroid, 2.5f * a.polaroidEndScale, duration)
            .SetEase(Engine::Ease::InBack);
        Engine::Tweens::RotateTo(polaroid, a.polaroidStartRotation, duration)
            .SetEase(Engine::Ease::InBack);
    }
    // Not bound to the screen: the level flow must go on even if the screen is gone.
    Engine::Tweens::DelayedCall(duration + 0.25f, [callback = std::move(_callback)] {
        // Taken out first: an action may open a photo of its own.
        Vesk::Multicast<> callbacks = std::move(PictureCallback());
        // A moved-from list has no promised contents, so it is emptied explicitly before new
        // actions can be added.
        PictureCallback().Clear();
        // The photo's actions run before _callback, so clicks are still closed while they do.
        callbacks.Invoke();
        if (callback)
            callback();
    });
}

void Picture::OnUnloadEnded() {
    // Covers a screen that closes before the sequence gave the layers back.
    RestoreCulling();
    // Stops both queues, so that steps still waiting don't run on a closed screen.
    if (m_queue)
        m_queue->Destroy();
    if (m_claimQueue)
        m_claimQueue->Destroy();
    m_queue.reset();
    m_claimQueue.reset();
    // The photo is a texture of its own: it goes with the screen.
    if (Engine::UI::RawImage* raw = rawImage.Get())
        raw->SetTexture(nullptr);
    // The image dropped its hold above; this drops the screen's own.
    m_photo.reset();
}

}  // namespace Menus
