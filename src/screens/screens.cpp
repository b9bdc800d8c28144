/*
 * Registers three scenes and keeps one table that pairs menu names with opening functions. The
 * lookup and the list of names both walk that table, so a new row reaches both. Rows share one
 * signature, whether they go through a menu's loader or show a screen that the ads manager already
 * owns.
 */
#include "screens/screens.h"

#include "screens/splash_scene.h"
#include "screens/splash_screen.h"
#include "services/ads/ads_manager.h"
#include "services/ads/loading_ads_background.h"
#include "services/consent/consent_scene.h"
#include "services/consent/consent_window.h"
#include "services/local/video_screen.h"

namespace Menus {
namespace {

template <class T>
void Open(std::function<void()> _atEnd) {
    T::Loader().AtEnd(std::move(_atEnd)).Start();
}

// The rewarded-video waiting screen belongs to the persistent ads manager rather than to a
// scene of its own: its preview shows it there.
void OpenWaitingScreen(std::function<void()> _atEnd) {
    using VantorTools::Ads::LoadingAdsBackground;
    // Without a manager or a waiting screen nothing is shown, yet _atEnd still runs, so the caller
    // is not left waiting.
    if (auto* manager = VantorTools::Ads::AdsManager::Instance()) {
        if (auto* waiting = manager->GetNode().GetComponentInChildren<LoadingAdsBackground>(
                /*_includeInactive=*/true))
            waiting->Activate(nullptr);
    }
    if (_atEnd)
        _atEnd();
}

}  // namespace

void RegisterScreens() {
    RegisterSplashScene();
    Vantor::RegisterConsentScene();
    Vantor::Local::RegisterVideoScene();
}

const std::vector<KnownMenu>& KnownMenus() {
    static const std::vector<KnownMenu> menus = {
        {"SplashScreen", &Open<SplashScreen>},
        {"ConsentWindow", &Open<Vantor::ConsentWindow>},
        {"RewardedVideo", &Open<Vantor::Local::VideoScreen>},
        {"LoadingAdsBackground", &OpenWaitingScreen},
    };
    return menus;
}

// The match is exact, case included, and an unknown name gives null. The pointer stays valid after
// the call because the table is static.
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
