#include "screens/continue.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/reset.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/device/event_system_manager.h"
#include "framework/time/vesk_time.h"
#include "services/ads/ads_manager.h"

namespace Menus {
namespace {

struct Callbacks {
    std::function<void()> yes;
    std::function<void()> no;
};

Callbacks& S() {
    static Callbacks callbacks;
    static bool registered = [] {
        Engine::RegisterReset("Menus::Continue", [] { S() = Callbacks{}; });
        return true;
    }();
    (void)registered;
    return callbacks;
}

// Takes the callback out before it runs, so what it sets for the next offer stays.
void RunAndClear(std::function<void()>& _callback) {
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback)
        callback();
}

}  // namespace

std::function<void()>& Continue::YesCallback() {
    return S().yes;
}

std::function<void()>& Continue::NoCallback() {
    return S().no;
}

void Continue::OnLoadStarted() {
    autoNoTimerStartAt = Vesk::VeskTime::Current();
}

// A length of 0 or less is over before it starts (and would divide by zero): it declines on
// the first frame, whatever the game clock does.
void Continue::OnFrame() {
    if (timerFinished)
        return;
    float elapsed = Vesk::VeskTime::Current() - autoNoTimerStartAt;
    percent = autoNoTimer > 0.0f ? std::clamp(elapsed / autoNoTimer, 0.0f, 1.0f) : 1.0f;
    ShowCountdown();
    if (percent >= 1.0f)
        ButtonNo();
}

void Continue::ShowCountdown() {
    const float left = 1.0f - percent;
    if (Engine::UI::Image* ring = timerProceduralImage.Get()) {
        ring->SetFillAmount(left);
        ring->SetColor(timerGradient.Evaluate(left));
    }
    if (Engine::UI::Text* text = timerText.Get()) {
        // The label changes once a second: it is rewritten only then.
        const int seconds = static_cast<int>(std::ceil(left * std::max(autoNoTimer, 0.0f)));
        if (seconds != shownSeconds) {
            shownSeconds = seconds;
            text->SetText(std::to_string(seconds));
        }
    }
}

// Either answer stops the countdown before the click gate is asked. When the gate is closed
// (another button's action is under way) the gate ignores the answer, so a countdown that
// ends then, or a tap then, only stops the countdown: the offer then waits for a tap. An
// automatic player must tap one of the buttons, not wait for the countdown.
void Continue::ButtonNo() {
    timerFinished = true;
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        RunAndClear(NoCallback());
        Unloader().AtEnd(std::move(_reEnable)).Start();
    });
}

void Continue::ButtonYes() {
    timerFinished = true;
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        Unloader().AtEnd(std::move(_reEnable)).Start();
        auto answer = [](bool _earned) { RunAndClear(_earned ? YesCallback() : NoCallback()); };
        if (auto* ads = VantorTools::Ads::AdsManager::Instance()) {
            ads->ShowRewardedVideo(answer);
        } else {
            answer(false);
        }
    });
}

}  // namespace Menus
