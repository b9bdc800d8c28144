#include "screens/screens.h"

#include "economy/wallet.h"
#include "screens/continue.h"
#include "screens/fail.h"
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
#include "game/game.h"
#include "game/preview_level.h"
#include "game/setting.h"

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

// The photo plays its whole sequence; the preview's moment is the polaroid half-way down. A
// preview level has paid nothing, so it is given what five customers would have earned.
void OpenPicture(std::function<void()> _atEnd) {
    if (auto* level = dynamic_cast<Games::Levels::PreviewLevel*>(Games::Game::CurrentLevel());
        level && level->CoinWin() == 0)
        level->SetCoinWin(5 * Games::Setting::DefaultCharacterMoney());
    Picture::OnDropInMiddle() = [_atEnd] {
        Picture::OnDropInMiddle() = nullptr;
        if (_atEnd)
            _atEnd();
    };
    Picture::Loader().Start();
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
    RegisterHomeScene();
    RegisterWalletScene();
    RegisterRateAppScene();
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
        {"Continue", &Open<Continue>},
        {"Perfect", &Open<Perfect>},
        {"Picture", &OpenPicture},
        {"MagicMenu", &Open<MagicMenu>},
        {"Home", &Open<Home>},
        {"Wallet", &Open<Wallet>},
        {"RateApp", &Open<RateApp>},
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
