#include "screens/screens.h"

#include <memory>

#include "characters/character.h"
#include "characters/tuto_manager.h"
#include "economy/desk.h"
#include "economy/open_the_pig.h"
#include "economy/pig_ceremony.h"
#include "economy/piggy_bank.h"
#include "economy/wallet.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "game/game.h"
#include "game/level.h"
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
#include "ui/vertical_layout_dropdown.h"

#include "engine/routines/routines.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/device/color_list.h"
#include "framework/time/vesk_time.h"
#include "game/game.h"
#include "game/preview_level.h"
#include "game/setting.h"

namespace Menus {
namespace {

template <class T>
void Open(std::function<void()> _atEnd) {
    T::Loader().AtEnd(std::move(_atEnd)).Start();
}

// How long the previews that show a moment of their screen wait for it, in seconds.
constexpr float kPreviewPatience = 6.0f;
constexpr float kVipBandsIn = 0.65f;
// The customer of --customer may still be on its way when the screen is asked for.
constexpr int kWaitForCustomerFrames = 30;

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

Games::Character* CustomerInTheChair() {
    Games::Levels::Level* level = Games::Game::CurrentLevel();
    return level ? level->CurrentCharacter().Get() : nullptr;
}

// The tutorial over the customer in the chair (--customer), shown with its finger halfway
// along its first stroke; with nobody in the chair, the screen alone.
Engine::Routine PreviewTuto(std::function<void()> _atEnd) {
    for (int frame = 0; frame < kWaitForCustomerFrames && !CustomerInTheChair(); ++frame)
        co_await Engine::NextFrame{};
    Engine::Ref<Games::Character> customer(CustomerInTheChair());
    if (!customer) {
        Open<Tuto>(std::move(_atEnd));
        co_return;
    }
    Tuto::Loader().AtInit([customer] { Tuto::SetCharacter(customer.Get()); }).Start();
    auto midStroke = [customer] {
        Games::HairPattern* pattern = customer ? customer->GetHairPattern() : nullptr;
        Games::TutoManager* manager = pattern ? pattern->GetTutoManager().Get() : nullptr;
        if (!manager || !manager->play || manager->steps.empty())
            return !manager;  // a head without a program shows no finger: nothing to wait for
        const Games::TutoStep& step = manager->steps[static_cast<size_t>(manager->playStepIndex)];
        return step.tutoStepType == Games::TutoStepTypes::MoveOnCurve && step.progress >= 0.5f;
    };
    for (float waited = 0.0f; waited < kPreviewPatience && !(Tuto::IsLoaded() && midStroke());
         waited += Vesk::VeskTime::Delta())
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

// The VIP presentation once its bands are in and a flash is at its brightest.
Engine::Routine PreviewVip(std::function<void()> _atEnd) {
    // The action stays on the screen after this routine ends: it holds its own flag.
    auto opened = std::make_shared<bool>(false);
    Vip::Loader().AtEnd([opened] { *opened = true; }).Start();
    while (!*opened)
        co_await Engine::NextFrame{};
    auto bright = [] {
        Vip* vip = Vip::instanceTyped();
        if (!vip || vip->flashes.empty())
            return true;
        for (const Engine::Ref<Engine::Animator>& flash : vip->flashes) {
            auto* group =
                flash ? flash->GetNode().GetComponent<Engine::UI::CanvasGroup>() : nullptr;
            if (group && group->Alpha() >= 0.9f)
                return true;
        }
        return false;
    };
    float waited = 0.0f;
    // Both bands whole first: band B is in at its delay plus one wipe.
    for (; Vip::IsLoaded() && waited < kVipBandsIn; waited += Vesk::VeskTime::Delta())
        co_await Engine::NextFrame{};
    for (; Vip::IsLoaded() && waited < kPreviewPatience && !bright();
         waited += Vesk::VeskTime::Delta())
        co_await Engine::NextFrame{};
    if (_atEnd)
        _atEnd();
}

void OpenTuto(std::function<void()> _atEnd) {
    Engine::Routines::Start(PreviewTuto(std::move(_atEnd)));
}

void OpenVip(std::function<void()> _atEnd) {
    Engine::Routines::Start(PreviewVip(std::move(_atEnd)));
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
// Home over the end panel with the wallet; with _settings its drop-down open, with _erase the
// erase question up as well.
void OpenHome(std::function<void()> _atEnd, bool _settings, bool _erase) {
    MagicMenu::Loader().Start();
    Home::Loader()
        .AtEnd([_atEnd, _settings, _erase] {
            Wallet::Show(0.0f);
            if (Home* home = Home::instanceTyped()) {
                for (const Engine::Ref<Engine::Node>& button : home->shopButtons) {
                    if (Engine::Node* n = button.Get())
                        n->SetActive(true);
                }
                if (Vesk::VerticalLayoutDropdown* dropdown = home->dropdownSettings.Get();
                    dropdown && _settings)
                    dropdown->SetState(true, /*_instant=*/true);
                if (_erase)
                    home->ButtonEraseData();
            }
            AfterRealSeconds(0.5f, _atEnd);
        })
        .Start();
}

void OpenHomePreview(std::function<void()> _atEnd) {
    OpenHome(std::move(_atEnd), false, false);
}

void OpenHomeSettings(std::function<void()> _atEnd) {
    OpenHome(std::move(_atEnd), true, false);
}

void OpenHomeErase(std::function<void()> _atEnd) {
    OpenHome(std::move(_atEnd), true, true);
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

// The overlay is transparent until a warning: the preview shows it at full strength, at the
// top of its breath. The game opens it at start-up: this request joins that one.
void OpenVignette(std::function<void()> _atEnd) {
    Vignette::SetVignetteStrenghtNow(1.0f);
    Vignette::Loader()
        .AtEnd([_atEnd] {
            const Vignette* vignette = Vignette::instanceTyped();
            Engine::Tweens::DelayedCall(vignette ? vignette->animationLoopDuration : 0.0f,
                                        [_atEnd] {
                                            if (_atEnd)
                                                _atEnd();
                                        });
        })
        .Start();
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
    RegisterSpeakingBubbleScene();
    RegisterRateAppScene();
    RegisterShopScene();
    RegisterOpenThePigScene();
}

const std::vector<KnownMenu>& KnownMenus() {
    static const std::vector<KnownMenu> menus = {
        {"SplashScreen", &Open<SplashScreen>},
        {"Vignette", &OpenVignette},
        {"ConsentWindow", &Open<Vantor::ConsentWindow>},
        {"RewardedVideo", &Open<Vantor::Local::VideoScreen>},
        {"LoadingAdsBackground", &OpenWaitingScreen},
        {"Progress", &OpenProgressPreview},
        {"Vip", &OpenVip},
        {"Tuto", &OpenTuto},
        {"Fail", &Open<Fail>},
        {"Continue", &OpenContinue},
        {"Perfect", &Open<Perfect>},
        {"Picture", &OpenPicture},
        {"MagicMenu", &Open<MagicMenu>},
        {"FreeTool", &OpenFreeTool},
        {"Ads", &Open<Ads>},
        {"Home", &OpenHomePreview},
        {"HomeSettings", &OpenHomeSettings},
        {"HomeErase", &OpenHomeErase},
        {"Wallet", &OpenWalletPreview},
        {"SpeakingBubble", &OpenSpeakingBubblePreview},
        {"RateApp", &OpenRateAppPreview},
        {"Shop", &OpenShopCutter},
        {"ShopVip", &OpenShopVip},
        {"OpenThePig", &OpenPigClaim},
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
