/*
 * Shows the coins of the burst pig and turns the player's choice into one multiplier for the
 * caller. What the caller sets waits in a static claim until the screen loads: the amount and
 * level are used up when loading starts, the callback only when an answer is taken. Both buttons
 * go through the same click gate and the same answered flag, so the first accepted answer wins,
 * whether it leads to a video or not.
 */
#include "economy/open_the_pig.h"

#include <optional>
#include <string>
#include <utility>

#include "economy/player_progress.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/device/event_system_manager.h"
#include "game/game.h"
#include "game/level.h"
#include "services/ads/ads_manager.h"

namespace Menus {
namespace {

constexpr float kClickWait = 0.2f;
constexpr float kHideTime = 0.25f;

// The optionals tell "not set" from a real 0, so an amount of 0 is shown as 0 instead of falling
// back to the level's coins.
struct Claim {
    std::function<void(int)> callback;
    std::optional<int> amount;
    std::optional<int> level;
};

Claim& S() {
    static Claim claim;
    static bool registered = [] {
        Engine::RegisterReset("Menus::OpenThePig", [] { S() = Claim{}; });
        return true;
    }();
    (void)registered;
    return claim;
}

// Copy, clear, run: whatever the callback sets for the next claim stays.
std::function<void(int)> TakeCallback() {
    // A moved-from std::function has an unspecified content, so the slot is cleared explicitly.
    std::function<void(int)> callback = std::move(S().callback);
    S().callback = nullptr;
    return callback;
}

void Answer(const std::function<void(int)>& _callback, int _multiplier) {
    Engine::Log::Info("The pig's claim is taken with a multiplier of " +
                      std::to_string(_multiplier) + ".");
    if (_callback)
        _callback(_multiplier);
}

}  // namespace

void OpenThePig::SetCallbackClose(std::function<void(int)> _callback) {
    S().callback = std::move(_callback);
}

void OpenThePig::SetAmount(int _coins) {
    S().amount = _coins;
}

void OpenThePig::SetLevel(int _level) {
    S().level = _level;
}

void OpenThePig::OnLoadStarted() {
    // Rearms the buttons for this opening.
    answered = false;
    int coins = 0;
    if (S().amount)
        coins = *S().amount;
    else if (Games::Levels::Level* level = Games::Game::CurrentLevel())
        coins = level->CoinWin();
    // Used up here, so a later opening without SetAmount falls back to the level's coins instead
    // of showing this amount again. The level below follows the same rule.
    S().amount.reset();
    if (auto* text = moneyText.Get())
        text->SetText(std::to_string(coins));
    int level = 0;
    if (S().level)
        level = *S().level;
    else if (Saves::PlayerProgress* progress = Games::Game::PlayerProgress())
        level = progress->Level();
    S().level.reset();
    if (auto* text = bandText.Get())
        text->SetText("LEVEL " + std::to_string(level) + "\n COMPLETED!");
}

void OpenThePig::ButtonMultiplicator() {
    if (answered)
        return;
    // The click and the video may finish after the screen has gone, so the callbacks hold a Ref
    // and look the screen up again.
    Engine::Ref<OpenThePig> self(this);
    Vesk::EventSystemManager::Click(
        [self](std::function<void()> _reEnable) {
            OpenThePig* screen = self.Get();
            // Checked again inside the click, since the other button may have answered since the
            // tap.
            if (!screen || screen->answered) {
                _reEnable();
                return;
            }
            // Set before the video starts, so "No thanks" does nothing while it plays.
            screen->answered = true;
            // Taken before the video and kept in the result, so the caller still gets its answer
            // if the screen is destroyed meanwhile.
            std::function<void(int)> callback = TakeCallback();
            auto result = [self, callback](bool _watched) {
                if (OpenThePig* s = self.Get())
                    s->HideContainer(kHideTime);
                Answer(callback, _watched ? kVideoMultiplier : 1);
            };
            // Without an ads manager the claim is answered at once with 1, the same as a video not
            // watched to the end.
            if (auto* ads = VantorTools::Ads::AdsManager::Instance())
                ads->ShowRewardedVideo(result);
            else
                result(false);
            _reEnable();
        },
        kClickWait);
}

void OpenThePig::ButtonNoThank() {
    if (answered)
        return;
    Engine::Ref<OpenThePig> self(this);
    Vesk::EventSystemManager::Click(
        [self](std::function<void()> _reEnable) {
            OpenThePig* screen = self.Get();
            if (screen && !screen->answered) {
                screen->answered = true;
                screen->HideContainer(kHideTime);
                Answer(TakeCallback(), 1);
            }
            _reEnable();
        },
        kClickWait);
}

// Taps are cut off at once while the alpha fades over _duration. Empty entries in the list are
// skipped.
void OpenThePig::HideContainer(float _duration) {
    for (auto& ref : toHideExplosionCanvasGroup) {
        Engine::UI::CanvasGroup* group = ref.Get();
        if (!group)
            continue;
        group->SetInteractable(false);
        group->SetBlocksTaps(false);
        // The tween outlives this loop, so it captures its own Ref and does nothing to a group
        // destroyed during the fade.
        Engine::Ref<Engine::UI::CanvasGroup> g = ref;
        Engine::Tweens::To([g] { return g.Get() ? g->Alpha() : 0.0f; },
                           [g](float _a) {
                               if (auto* c = g.Get())
                                   c->SetAlpha(_a);
                           },
                           0.0f, _duration);
    }
}

}  // namespace Menus
