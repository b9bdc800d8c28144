#include "screens/continue.h"

#include <algorithm>
#include <utility>

#include "engine/core/reset.h"
#include "framework/device/event_system_manager.h"
#include "framework/time/vesk_time.h"
#include "game/names/scenes.h"
#include "screens/empty_screen.h"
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

void Continue::OnFrame() {
    if (timerFinished)
        return;
    float elapsed = Vesk::VeskTime::Current() - autoNoTimerStartAt;
    percent = autoNoTimer > 0.0f ? std::clamp(elapsed / autoNoTimer, 0.0f, 1.0f) : 1.0f;
    if (percent >= 1.0f)
        ButtonNo();
}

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

void RegisterContinueScene() {
    RegisterEmptyScreen<Continue>(Games::Scenes::Menu_Continue, 50);
}

}  // namespace Menus
