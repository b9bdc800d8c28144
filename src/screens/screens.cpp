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
#include "screens/speaking_bubble.h"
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
#include "shop/shop_screen.h"

#include "engine/routines/routines.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/device/color_list.h"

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

// The previews below open their screen, play its own operations with sample values and report
// opened once the moment worth looking at has come (real seconds, as a slowed game would not
// stretch it).
void AfterRealSeconds(float _seconds, std::function<void()> _atEnd) {
    Engine::Tweens::DelayedCall(
        _seconds,
        [_atEnd] {
            if (_atEnd)
                _atEnd();
        },
        /*_realTime=*/true);
}

Engine::Vector2 ScreenCentre() {
    return Engine::UI::Canvas::ScreenSize() * 0.5f;
}

// The bar in, and a gift of a finished customer's coins halfway through its flight.
void OpenWalletPreview(std::function<void()> _atEnd) {
    Wallet::Loader()
        .AtEnd([_atEnd] {
            Wallet::Show(0.0f);
            Wallet::AnimateGiftMoney(12, 1.0f, 0.2f, ScreenCentre(), 0.33f,
                                     Vesk::ColorList::GetColor("UI_Secondary"));
            AfterRealSeconds(0.62f, _atEnd);
        })
        .Start();
}

// A level of five: two served, the third in the chair, the gauge leaning happy and a few likes
// on their way. Over a customer (--customer) the gauge follows that customer's score instead.
void OpenProgressPreview(std::function<void()> _atEnd) {
    Progress::Loader()
        .AtEnd([_atEnd] {
            Progress::InitializeProgressBar("LEVEL 3", 5);
            Progress::ProgressBarDotDone(0);
            Progress::ProgressBarDotDone(1);
            Progress::ProgressBarDotCurrent(2);
            if (Progress* progress = Progress::instanceTyped())
                progress->percentPositionTarget = 150.0f;
            Wallet::Show(0.0f);
            const Engine::Vector2 screen = Engine::UI::Canvas::ScreenSize();
            const Engine::Vector2 cuts[] = {{0.42f, 0.62f}, {0.58f, 0.66f}, {0.5f, 0.7f}};
            for (int i = 0; i < 3; ++i) {
                Engine::Tweens::DelayedCall(0.12f * static_cast<float>(i), [screen, at = cuts[i],
                                                                            i] {
                    Progress::AnimateFloatingPlusMinus({screen.x * at.x, screen.y * at.y}, i != 1);
                });
            }
            AfterRealSeconds(0.5f, _atEnd);
        })
        .Start();
}

// The thought bubble with its picture, and the speech bubble's dots turning into a smile.
void OpenSpeakingBubblePreview(std::function<void()> _atEnd) {
    SpeakingBubble::Loader()
        .AtEnd([_atEnd] {
            SpeakingBubble::ShowThinkingBubble(nullptr, nullptr);
            SpeakingBubble::ShowSpeakingBubbleSmiley(0.6f, nullptr, nullptr);
            AfterRealSeconds(1.95f, _atEnd);
        })
        .Start();
}

// The shop opened as the home screen opens it, on the tools or on the VIPs; the first page is
// announced a tenth of a second after the load, so the picture waits a little longer.
void OpenShopCutter(std::function<void()> _atEnd) {
    Shop::Loader()
        .AtInit(&Shop::InitializeShopCutter)
        .AtEnd([_atEnd] {
            Wallet::Show(0.0f);
            AfterRealSeconds(0.4f, _atEnd);
        })
        .Start();
}

void OpenShopVip(std::function<void()> _atEnd) {
    Shop::Loader()
        .AtInit(&Shop::InitializeShopVip)
        .AtEnd([_atEnd] {
            Wallet::Show(0.0f);
            AfterRealSeconds(0.4f, _atEnd);
        })
        .Start();
}

// The level's end as a player sees it: the end-of-level panel over the home screen, the wallet
// in. The shop buttons are shown as after a first level whatever the save says, and the save
// is left alone.
void OpenHomePreview(std::function<void()> _atEnd) {
    MagicMenu::Loader().Start();
    Home::Loader()
        .AtEnd([_atEnd] {
            Wallet::Show(0.0f);
            if (Home* home = Home::instanceTyped()) {
                for (const Engine::Ref<Engine::Node>& button : home->shopButtons) {
                    if (Engine::Node* n = button.Get())
                        n->SetActive(true);
                }
            }
            AfterRealSeconds(0.5f, _atEnd);
        })
        .Start();
}

// The prompt as four stars light up, without the tap that would close it.
void OpenRateAppPreview(std::function<void()> _atEnd) {
    RateApp::Loader()
        .AtEnd([_atEnd] {
            if (RateApp* prompt = RateApp::instanceTyped()) {
                for (size_t i = 0; i < prompt->stars.size() && i < 4; ++i) {
                    Engine::Ref<Star> star = prompt->stars[i];
                    Engine::Tweens::DelayedCall(0.05f * static_cast<float>(i), [star] {
                        if (Star* s = star.Get())
                            s->SetOn(0.25f);
                    });
                }
            }
            AfterRealSeconds(0.6f, _atEnd);
        })
        .Start();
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
    RegisterSpeakingBubbleScene();
    RegisterRateAppScene();
    RegisterShopScene();
}

const std::vector<KnownMenu>& KnownMenus() {
    static const std::vector<KnownMenu> menus = {
        {"SplashScreen", &Open<SplashScreen>},
        {"Vignette", &OpenVignette},
        {"ConsentWindow", &Open<Vantor::ConsentWindow>},
        {"RewardedVideo", &Open<Vantor::Local::VideoScreen>},
        {"LoadingAdsBackground", &OpenWaitingScreen},
        {"Progress", &OpenProgressPreview},
        {"Vip", &Open<Vip>},
        {"Tuto", &Open<Tuto>},
        {"Fail", &Open<Fail>},
        {"Continue", &Open<Continue>},
        {"Perfect", &Open<Perfect>},
        {"Picture", &Open<Picture>},
        {"MagicMenu", &Open<MagicMenu>},
        {"Home", &OpenHomePreview},
        {"Wallet", &OpenWalletPreview},
        {"SpeakingBubble", &OpenSpeakingBubblePreview},
        {"RateApp", &OpenRateAppPreview},
        {"Shop", &OpenShopCutter},
        {"ShopVip", &OpenShopVip},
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
