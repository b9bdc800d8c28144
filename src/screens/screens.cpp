#include "screens/screens.h"

#include <memory>

#include "economy/desk.h"
#include "economy/open_the_pig.h"
#include "economy/pig_ceremony.h"
#include "economy/piggy_bank.h"
#include "economy/wallet.h"
#include "screens/ads.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/free_tool.h"
#include "screens/home.h"
#include "screens/magic_menu.h"
#include "screens/perfect.h"
#include "screens/picture.h"
#include "screens/progress.h"
#include "screens/rate_app.h"
#include "screens/splash_scene.h"
#include "screens/splash_screen.h"
#include "screens/tuto.h"
#include "screens/vignette.h"
#include "screens/vignette_scene.h"
#include "screens/vip.h"
#include "services/ads/ads_manager.h"
#include "services/ads/loading_ads_background.h"
#include "services/consent/consent_scene.h"
#include "services/consent/consent_window.h"
#include "services/local/video_screen.h"

#include "engine/routines/routines.h"

namespace Menus {
namespace {

template <class T>
void Open(std::function<void()> _atEnd) {
    T::Loader().AtEnd(std::move(_atEnd)).Start();
}

// The overlay is transparent until a warning: the preview shows it at full strength, at the
// top of its breath. The game opens it at start-up, so the preview may find it on its way.
Engine::Routine PreviewVignette(std::function<void()> _atEnd) {
    while (!Vignette::IsLoaded()) {
        if (!Vesk::MenuManager::MenuIsLoadedOrInLoad(Vesk::ClassNameOf<Vignette>()))
            Vignette::Loader().Start();
        co_await Engine::NextFrame{};
    }
    co_await Engine::Seconds{Vignette::instanceTyped()->animationLoopDuration};
    if (_atEnd)
        _atEnd();
}

// The rewarded-video waiting screen belongs to the persistent ads manager rather than to a
// scene of its own: its preview shows it there.
void OpenWaitingScreen(std::function<void()> _atEnd) {
    using VantorTools::Ads::LoadingAdsBackground;
    if (auto* manager = VantorTools::Ads::AdsManager::Instance()) {
        if (auto* waiting = manager->GetNode().GetComponentInChildren<LoadingAdsBackground>(
                /*_includeInactive=*/true))
            waiting->Activate(nullptr);
    }
    if (_atEnd)
        _atEnd();
}

// Mid-countdown: the ring part drained, its colour on the way from the start to the end.
Engine::Routine PreviewContinue(std::function<void()> _atEnd) {
    while (!Continue::IsLoaded())
        co_await Engine::NextFrame{};
    for (Continue* offer = Continue::instanceTyped();
         offer && offer->percent < 0.45f && !offer->timerFinished;
         offer = Continue::instanceTyped())
        co_await Engine::NextFrame{};
    if (_atEnd)
        _atEnd();
}

void OpenContinue(std::function<void()> _atEnd) {
    Continue::Loader().Start();
    Engine::Routines::Start(PreviewContinue(std::move(_atEnd)));
}

// The offered tool is still growing in: half its scale time after the open. With every tool
// unlocked the screen closes before it has opened, so the preview waits for either.
Engine::Routine PreviewFreeTool(std::shared_ptr<bool> _opened, std::function<void()> _atEnd) {
    while (!*_opened && Vesk::MenuManager::MenuIsLoadedOrInLoad(Vesk::ClassNameOf<FreeTool>()))
        co_await Engine::NextFrame{};
    if (FreeTool* offer = *_opened ? FreeTool::instanceTyped() : nullptr)
        co_await Engine::Seconds{offer->toolScaleTime * 0.5f};
    if (_atEnd)
        _atEnd();
}

void OpenFreeTool(std::function<void()> _atEnd) {
    auto opened = std::make_shared<bool>(false);
    FreeTool::Loader().AtEnd([opened] { *opened = true; }).Start();
    Engine::Routines::Start(PreviewFreeTool(opened, std::move(_atEnd)));
}

// The claim over the burst pig: a pig of savings breaks on the desk, and the preview ends once
// the claim has opened. Without a desk the claim opens alone.
void OpenPigClaim(std::function<void()> _atEnd) {
    constexpr int kPreviewSavings = 480;
    Economy::PiggyBank* pig = Economy::CurrentDesk().piggyBank;
    if (pig)
        pig->AddMoneyAnimation(kPreviewSavings, 1.0f, 0.01f);
    Engine::Routines::Start(Economy::BreakThePig(Engine::Ref<Economy::PiggyBank>(pig),
                                                 kPreviewSavings, {}, nullptr, std::move(_atEnd)));
}

void OpenVignette(std::function<void()> _atEnd) {
    Vignette::SetVignetteStrenghtNow(1.0f);
    Engine::Routines::Start(PreviewVignette(std::move(_atEnd)));
}

}  // namespace

void RegisterScreens() {
    RegisterSplashScene();
    RegisterVignetteScene();
    Vantor::RegisterConsentScene();
    Vantor::Local::RegisterVideoScene();
    RegisterProgressScene();
    RegisterVipScene();
    RegisterTutoScene();
    RegisterFailScene();
    RegisterContinueScene();
    RegisterPerfectScene();
    RegisterPictureScene();
    RegisterMagicMenuScene();
    RegisterFreeToolScene();
    RegisterAdsScene();
    RegisterHomeScene();
    RegisterWalletScene();
    RegisterRateAppScene();
    RegisterOpenThePigScene();
}

const std::vector<KnownMenu>& KnownMenus() {
    static const std::vector<KnownMenu> menus = {
        {"SplashScreen", &Open<SplashScreen>},
        {"Vignette", &OpenVignette},
        {"ConsentWindow", &Open<Vantor::ConsentWindow>},
        {"RewardedVideo", &Open<Vantor::Local::VideoScreen>},
        {"LoadingAdsBackground", &OpenWaitingScreen},
        {"Progress", &Open<Progress>},
        {"Vip", &Open<Vip>},
        {"Tuto", &Open<Tuto>},
        {"Fail", &Open<Fail>},
        {"Continue", &OpenContinue},
        {"Perfect", &Open<Perfect>},
        {"Picture", &Open<Picture>},
        {"MagicMenu", &Open<MagicMenu>},
        {"FreeTool", &OpenFreeTool},
        {"Ads", &Open<Ads>},
        {"Home", &Open<Home>},
        {"Wallet", &Open<Wallet>},
        {"RateApp", &Open<RateApp>},
        {"OpenThePig", &OpenPigClaim},
    };
    return menus;
}

const KnownMenu* FindMenu(std::string_view _name) {
    for (const KnownMenu& menu : KnownMenus()) {
        if (menu.name == _name)
            return &menu;
    }
    return nullptr;
}

std::string KnownMenuNames() {
    std::string names;
    for (const KnownMenu& menu : KnownMenus()) {
        if (!names.empty())
            names += ", ";
        names += menu.name;
    }
    return names;
}

}  // namespace Menus
