/*
 * Drives rewarded videos from request to answer through the ads manager, its waiting screen, the
 * buttons that depend on it and the journal. The fixture rebuilds the engine and the SDK at each
 * start, with one of two back-ends: a scripted one, whose answers the test gives by hand, or the
 * local mediation, which loads and plays a clip on the frame clock. Outcomes are read from the
 * `answers` list, the waiting screen and the AdsEstimation events. The back-end has to be
 * installed between the engine reset and the creation of the SDK, and tests run frames after
 * changing availability before they look for the effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/platform.h"
#include "engine/assets/paths.h"
#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_node.h"
#include "services/ads/ads_manager.h"
#include "services/ads/button_yes_no_rewarded.h"
#include "services/ads/gallery_rewarded_button.h"
#include "services/ads/loading_ads_background.h"
#include "services/ads/no_thanks_button.h"
#include "services/ads/rewarded_button_switch_sprite.h"
#include "services/local/local_mediation.h"
#include "services/local/rewarded_network.h"
#include "services/local/video_screen.h"
#include "services/sdk/advertisement.h"
#include "services_fixture.h"
#include "ui/safe_area.h"

namespace ServicesTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vantor::ConsentPreset;
using VantorTools::Ads::AdsManager;
namespace Network = Vantor::Local::RewardedNetwork;

// A mediation wrapper the test drives by hand: availability as set, showings kept until the
// test answers them.
struct HandMediation {
    // Read afresh on each query, so a test switches it without telling the wrapper. It starts
    // false: after a scripted start there is no video until the test says so.
    bool available = false;
    // Counts requests that reached the back-end; 0 shows that the manager turned the caller away
    // by itself.
    int shows = 0;
    // Holds the latest showing's callback and is not cleared when called, so a test can answer
    // twice. It is empty until a request gets through, and calling an empty std::function throws.
    std::function<void(bool)> pending;
};

// The SDK side owns the wrapper through a unique_ptr while the test goes on steering it, so the
// state they share sits in a separate object that both hold by shared_ptr.
class ScriptedWrapper : public Vantor::AdvertisementBase {
  public:
    explicit ScriptedWrapper(std::shared_ptr<HandMediation> _script)
        : m_script(std::move(_script)) {}
    void Initialize() override {}
    bool IsRewardedVideoAvailable() override { return m_script->available; }
    // Keeps the callback instead of calling it, which leaves the request open for as long as the
    // test wants.
    void ShowRewardedVideo(std::function<void(bool)> _callback) override {
        ++m_script->shows;
        m_script->pending = std::move(_callback);
    }
    void SetConsent(bool) override {}

  private:
    std::shared_ptr<HandMediation> m_script;
};

// A test may start several times, since each start rebuilds the engine. `script`, `answers` and
// `seed` belong to the fixture and outlive a restart, so a test that loops has to renew them
// itself.
class Ads : public ServicesTest {
  protected:
    // A fresh start with the SDK, its analytics consented, the ads manager and _install as the
    // advertising back-end.
    void Start(const std::function<void()>& _install) {
        Vantor::Local::Journal::Close();
        // The reset comes before the seed, folder, screen size and clock, so that these are set on
        // the fresh engine and not wiped by it.
        Engine::ResetAll();
        Engine::Random::SetSeed(seed);
        Engine::Paths::SetPersistentDir(folder.Path());
        Engine::Platform::SetScreenSize(1080, 1920);
        UseClock();
        Vantor::DesktopPromotion::SetPreset(ConsentPreset::Accepted);
        // Runs after the reset, which would otherwise follow it, and before the SDK is created, so
        // the back-end is already in place when the SDK starts.
        _install();
        Vantor::VantorSDK::Create();
        AdsManager::Create();
        Frames(1);
    }
    void StartScripted() {
        Start([this] {
            Vantor::Internal::AdvertisementManager::SetWrapperFactory(
                [this](const Vantor::GameConfiguration&) {
                    // `script` is read through the fixture when the factory runs, so a script
                    // replaced before the start is the one used. The wrapper then holds its own
                    // pointer: replacing `script` later would not reach it.
                    return std::make_unique<ScriptedWrapper>(script);
                });
        });
    }
    void StartLocal(Network::Settings _settings) {
        // The settings are captured by value and configured before the mediation that works from
        // them is installed.
        Start([_settings] {
            Network::Configure(_settings);
            Vantor::Local::InstallLocalMediation();
        });
    }

    // The ads manager's estimation events in the journal.
    std::vector<std::string> Estimations() const {
        std::vector<std::string> out;
        for (const std::string& e : Events()) {
            // A substring match that keeps the journal's order and drops the launch events, so
            // tests can compare the whole list exactly.
            if (e.find("AdsEstimation") != std::string::npos)
                out.push_back(e);
        }
        return out;
    }

    AdsManager& Manager() { return *AdsManager::Instance(); }
    // Dereferences the manager and its screen unchecked, so it may be used only after a start has
    // created them.
    VantorTools::Ads::LoadingAdsBackground& Waiting() {
        return *Manager().loadingAdsBackground.Get();
    }

    // Asks for a video; the answers land in `answers`.
    void Request() {
        // Each call of the callback adds an entry, so a caller answered twice shows up as a longer
        // list and not as an overwritten value.
        Manager().ShowRewardedVideo([this](bool _earned) { answers.push_back(_earned); });
    }

    std::shared_ptr<HandMediation> script = std::make_shared<HandMediation>();
    std::vector<bool> answers;
    uint32_t seed = 0;
};

TEST_F(Ads, AvailabilityIsAnnouncedOncePerChange) {
    StartScripted();
    std::vector<std::string> heard;
    Manager().OnRewardedVideoAvailable.Add(nullptr, [&] { heard.push_back("available"); });
    Manager().OnRewardedVideoNotAvailable.Add(nullptr, [&] { heard.push_back("not available"); });
    // Five frames, three announcements: the first true differs from the starting state, false and
    // the next true are changes, and the last two repeats stay silent.
    for (bool available : {true, false, true, true, true}) {
        script->available = available;
        Frames(1);
    }
    EXPECT_THAT(heard, ElementsAre("available", "not available", "available"));
}

TEST_F(Ads, NoVideoAnswersNoInsideTheCallAndSendsNothing) {
    StartScripted();
    // No frame runs between the request and the checks, so the refusal must come from inside the
    // call itself.
    Request();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(script->shows, 0);
    EXPECT_FALSE(Waiting().IsShown());
    EXPECT_THAT(Estimations(), IsEmpty());
}

TEST_F(Ads, AnAnswerReachesTheCallerOnceAndClosesTheWaitingScreen) {
    struct Case {
        bool earned;
        const char* event;
    };
    for (const Case& c : {Case{true, "design AdsEstimation:Rewarded:Completed"},
                          Case{false, "design AdsEstimation:Rewarded:Cancelled"}}) {
        SCOPED_TRACE(c.event);
        answers.clear();
        script = std::make_shared<HandMediation>();
        // Events are read back from the file, so the first case's lines would be counted again in
        // the second. The journal is closed before its file is removed, so the next start opens a
        // new one.
        Vantor::Local::Journal::Close();
        std::filesystem::remove(folder.File(Vantor::Local::Journal::kFileName));
        StartScripted();
        script->available = true;
        Frames(1);
        Request();
        EXPECT_TRUE(Waiting().IsShown());
        EXPECT_THAT(answers, IsEmpty());
        script->pending(c.earned);
        script->pending(c.earned);  // a second answer of the back-end reaches nobody
        EXPECT_THAT(answers, ElementsAre(c.earned));
        EXPECT_FALSE(Waiting().IsShown());
        EXPECT_THAT(Estimations(), ElementsAre("design AdsEstimation:Rewarded:Show", c.event));
    }
}

TEST_F(Ads, ClosingTheWaitingScreenAnswersNoAndTheLateResultIsStillCounted) {
    StartScripted();
    script->available = true;
    Frames(1);
    Request();
    // Closing answers the caller at once, but the back-end's callback is still open.
    Waiting().ButtonClose();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Waiting().IsShown());
    // The late yes reaches the journal as Completed, while the caller, who already has an answer,
    // hears nothing more.
    script->pending(true);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Estimations(), ElementsAre("design AdsEstimation:Rewarded:Show",
                                           "design AdsEstimation:Rewarded:Completed"));
}

TEST_F(Ads, ASecondRequestWhileOneWaitsIsAnsweredNoAndTheFirstKeepsWaiting) {
    StartScripted();
    script->available = true;
    Frames(1);
    Request();
    // The refused request never reaches the back-end, so `pending` still belongs to the first one.
    // That is why the answers read no, then yes, although the yes was asked for first.
    Request();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(script->shows, 1);
    EXPECT_TRUE(Manager().HasPendingRequest());
    script->pending(true);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

// A rewarded button that writes what it hears.
class LoggingRewardedButton : public VantorTools::Ads::RewardedButton {
  public:
    // Must be set before the button is enabled: the handlers write through it unchecked, and
    // enabling already calls one of them.
    std::vector<std::string>* log = nullptr;

  protected:
    void OnRewardedVideoAvailable() override { log->push_back("available"); }
    void OnRewardedVideoNotAvailable() override { log->push_back("not available"); }
};

TEST_F(Ads, ATapWithoutAVideoRaisesOnlyTheBeforeEvent) {
    StartScripted();
    std::vector<std::string> log;
    Engine::Node* node = Engine::Node::Create("Button");
    // Adding a component to an active node would enable it at once, before `log` is set.
    node->SetActive(false);
    auto* button = node->AddComponent<LoggingRewardedButton>();
    button->log = &log;
    node->SetActive(true);
    EXPECT_THAT(log, ElementsAre("not available"));
    log.clear();
    button->OnClickBeforeRewarded.AddListener([&] { log.push_back("before"); });
    button->OnClickAfterRewarded.AddListener(
        [&](bool _r) { log.push_back(_r ? "after yes" : "after no"); });
    button->OnClick();
    EXPECT_THAT(log, ElementsAre("before"));
    EXPECT_EQ(script->shows, 0);
    EXPECT_THAT(Estimations(), IsEmpty());

    // It follows availability only while enabled: the state when enabled, then the changes.
    log.clear();
    // Switching back on reports the current "not available", and the arriving video adds
    // "available". The loss that follows happens while the button is disabled and leaves no line.
    node->SetActive(false);
    node->SetActive(true);
    script->available = true;
    Frames(1);
    node->SetActive(false);
    script->available = false;
    Frames(1);
    EXPECT_THAT(log, ElementsAre("not available", "available"));

    node->SetActive(true);
    script->available = true;
    Frames(1);
    // Drops what enabling and the new video wrote, so that only the tap's own events are compared.
    log.clear();
    button->OnClick();
    script->pending(true);
    EXPECT_THAT(log, ElementsAre("before", "after yes"));
}

TEST_F(Ads, TheWaitingIconTicksRoundInWholeSteps) {
    StartScripted();
    Engine::Node* node = Engine::UI::CreateUiNode("Button", nullptr);
    Engine::Node* iconNode = Engine::UI::CreateUiNode("Icon", node);
    auto* icon = iconNode->AddComponent<Engine::UI::Image>();
    // Switched off while the button is set up, so that it is first enabled with its image and
    // rotation settings in place.
    node->SetActive(false);
    auto* button = node->AddComponent<VantorTools::Ads::RewardedButtonSwitchSprite>();
    button->image = Engine::Ref<Engine::UI::Image>(icon);
    button->rotateVideoNotAvailable = true;
    // Eight steps to a turn make 360 / 8 = 45 degrees each, the multiple checked below.
    button->rotateStep = 8;
    button->rotateSpeed = 1.0f;
    node->SetActive(true);
    std::vector<float> seen;
    for (int i = 0; i < 40; ++i) {
        // An uneven frame time that does not line up with the steps, so a smooth rotation would be
        // caught between multiples of 45.
        Frames(1, 0.037f);
        seen.push_back(iconNode->LocalRotation());
    }
    bool moved = false;
    for (float degrees : seen) {
        // std::remainder measures to the nearest multiple, on either side: 44.9999 gives -0.0001,
        // where fmod would give 44.9999 and fail the check.
        EXPECT_NEAR(std::remainder(degrees, 45.0f), 0.0f, 1e-3f) << degrees;
        // An icon that never turned would pass the check above with 0 every time, so some movement
        // is demanded too.
        moved = moved || degrees != 0.0f;
    }
    EXPECT_TRUE(moved);
    // A video arrives: the spin stops and the icon stands upright.
    script->available = true;
    Frames(2);
    EXPECT_EQ(iconNode->LocalRotation(), 0.0f);
}

// The gallery's Watch button spins its waiting icon in place, inside the button.
TEST_F(Ads, TheGalleryWaitingIconTurnsAboutItsCentre) {
    StartScripted();  // no video yet: the icon waits and spins
    Engine::Node* slot = nullptr;
    {
        Engine::CreationBatch batch;  // as a scene is built: enabled once it is whole
        Engine::Node* canvas = Engine::Node::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        slot = Engine::UI::CreateUiNode("Slot", canvas);
        Engine::UI::RectOf(*slot).Place({0.5f, 0.5f}, {904, 150});
        VantorTools::Ads::BuildGalleryRewardedButton(slot);
    }
    Engine::Node* icon = slot->Find("RewardedButton/Face/Icon");
    // Fatal on purpose: the loop dereferences the icon.
    ASSERT_NE(icon, nullptr);
    // The node turns about its pivot: the icon stays in place only if that is its centre.
    bool turned = false;
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.037f);
        turned = turned || icon->LocalRotation() != 0.0f;
        const auto& rect = Engine::UI::RectOf(*icon);
        // The box around a rotated rectangle keeps the rectangle's centre at any angle. It
        // therefore coincides with the pivot, local {0, 0}, throughout the spin only if the pivot
        // is the centre; half a pixel is left for rounding.
        const Engine::Vector2 centre = rect.ScreenBounds().Center();
        const Engine::Vector2 pivot = rect.LocalToScreen({0, 0});
        EXPECT_NEAR(centre.x, pivot.x, 0.5f) << icon->LocalRotation();
        EXPECT_NEAR(centre.y, pivot.y, 0.5f) << icon->LocalRotation();
    }
    EXPECT_TRUE(turned);
}

TEST_F(Ads, DeclineButtonsAppearAfterTheirRealTimeDelayEvenWhenTheGameIsPaused) {
    StartScripted();
    // Scaled time now stands still, so only a delay and a fade counted in real time can finish.
    Engine::Time::SetTimeScale(0.0f);

    Engine::Node* pair = Engine::UI::CreateUiNode("YesNo", nullptr);
    Engine::Node* no = Engine::UI::CreateUiNode("No", pair);
    auto* noGroup = no->AddComponent<Engine::UI::CanvasGroup>();
    // Off until the reference to the No button's group is set, as the component hides that group
    // when enabled.
    pair->SetActive(false);
    auto* yesNo = pair->AddComponent<VantorTools::Ads::ButtonYesNoRewarded>();
    yesNo->noButtonCanvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(noGroup);
    pair->SetActive(true);

    Engine::Node* thanks = Engine::UI::CreateUiNode("NoThanks", nullptr);
    // This button is given no reference: its group sits on the same node and is added before it.
    auto* thanksGroup = thanks->AddComponent<Engine::UI::CanvasGroup>();
    thanks->AddComponent<VantorTools::Ads::NoThanksButton>();

    // Checked before any frame has run: the buttons must be hidden from the moment they are
    // enabled, not from the first update.
    for (Engine::UI::CanvasGroup* group : {noGroup, thanksGroup}) {
        EXPECT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->Interactable());
    }
    EXPECT_FALSE(noGroup->BlocksTaps());
    Frames(3);  // 0.75 s of real time: still hidden
    EXPECT_EQ(noGroup->Alpha(), 0.0f);
    EXPECT_EQ(thanksGroup->Alpha(), 0.0f);
    // Six frames of 0.25 s make 1.5 s in all, past the 1.25 s that delay and fade take together.
    Frames(3);  // past 1 s and its 0.25 s fade
    for (Engine::UI::CanvasGroup* group : {noGroup, thanksGroup}) {
        EXPECT_EQ(group->Alpha(), 1.0f);
        EXPECT_TRUE(group->Interactable());
    }
    EXPECT_TRUE(noGroup->BlocksTaps());
}

// The local network, end to end through the SDK.
class LocalAds : public Ads {
  protected:
    static Network::Settings Fast(Network::FillMode _fill) {
        Network::Settings settings;
        settings.fill = _fill;
        settings.speed = 10.0f;  // a 0.15 s load, a 0.5 s clip, a 0.1 s end card
        return settings;
    }
    // The scene is registered after the start, because the start resets the engine.
    void StartLocalWithScreens(Network::Settings _settings) {
        StartLocal(_settings);
        Vantor::Local::RegisterVideoScene();
    }
    // Null while no video is on screen, which the tests use as the sign that it has closed.
    Vantor::Local::VideoScreen* Screen() { return Vantor::Local::VideoScreen::instanceTyped(); }
};

TEST_F(LocalAds, AVideoWatchedToTheEndEarnsTheReward) {
    StartLocalWithScreens(Fast(Network::FillMode::Always));
    // 0.2 s, enough for the 0.15 s load.
    Frames(2, 0.1f);
    ASSERT_TRUE(Manager().IsRewardedVideoAvailable());
    Request();
    // 0.2 s into a 0.5 s clip: the screen is up and the caller still waits.
    Frames(2, 0.1f);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_THAT(answers, IsEmpty());
    // Another 1.2 s covers the rest of the clip and the 0.1 s end card, after which the screen
    // closes by itself.
    Frames(12, 0.1f);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Estimations(), ElementsAre("design AdsEstimation:Rewarded:Show",
                                           "design AdsEstimation:Rewarded:Completed"));
    // The next video loads after the close.
    Frames(3, 0.1f);
    EXPECT_TRUE(Manager().IsRewardedVideoAvailable());
}

// The video keeps to the safe area at every screen shape: nothing falls off the screen, and the
// badge and the close button stay clear of the clip (3:4 tablets are shorter than the layout).
TEST_F(LocalAds, TheVideoFitsTheSafeAreaAtEveryScreenShape) {
    struct Case {
        Engine::Vector2 screen;
        // Without a value the whole screen counts as safe.
        std::optional<Engine::Rect> safe;  // pixels, origin bottom-left
    };
    const Case cases[] = {
        {{1080, 1920}, std::nullopt},
        {{1080, 2400}, Engine::Rect{0, 60, 1080, 2240}},
        {{1200, 1600}, std::nullopt},
        {{1536, 2048}, Engine::Rect{0, 40, 1536, 1968}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.screen.x)) + "x" +
                                 std::to_string(static_cast<int>(c.screen.y));
        StartLocalWithScreens(Fast(Network::FillMode::Always));
        // Set after the start, which resets the engine and uses a fixed 1080x1920, and before the
        // video is opened.
        Engine::UI::Canvas::SetScreenSize(c.screen);
        Vesk::SafeArea::SetDeviceSafeArea(c.safe);
        Frames(2, 0.1f);
        Request();
        // Only 0.04 s, so the layout is measured while the clip is still playing.
        Frames(2, 0.02f);
        ASSERT_NE(Screen(), nullptr) << what;
        // For the 1080x2400 screen the area ends at 60 + 2240 = 2300 from the bottom, which gives
        // a top limit of 2400 - 2300 = 100 and a bottom limit of 2400 - 60 = 2340, both counted
        // from the top.
        const Engine::Rect safe = c.safe.value_or(Engine::Rect{0, 0, c.screen.x, c.screen.y});
        // Screen bounds count y down from the top.
        const float safeTop = c.screen.y - safe.YMax(), safeBottom = c.screen.y - safe.y;
        // A path that is not found fails the test by name and yields an empty rectangle, so the
        // remaining paths are still checked.
        auto bounds = [&](const char* _path) {
            Engine::Node* node = Screen()->GetNode().Find(_path);
            EXPECT_NE(node, nullptr) << what << ": " << _path;
            return node ? Engine::UI::RectOf(*node).ScreenBounds() : Engine::Rect{};
        };
        const Engine::Rect clip = bounds("Safe/Body/Block/Clip");
        for (const char* path : {"Safe/Body/Block/Clip", "Safe/Body/Block/Countdown",
                                 "Safe/Body/Block/Progress", "Safe/AdBadge", "Safe/Close"}) {
            const Engine::Rect r = bounds(path);
            EXPECT_GE(r.x, safe.x - 0.5f) << what << ": " << path;
            EXPECT_LE(r.XMax(), safe.XMax() + 0.5f) << what << ": " << path;
            EXPECT_GE(r.y, safeTop - 0.5f) << what << ": " << path;
            EXPECT_LE(r.YMax(), safeBottom + 0.5f) << what << ": " << path;
        }
        // With y counted downwards, a corner element is clear of the clip when its lower edge is
        // no further down than the clip's upper edge.
        for (const char* corner : {"Safe/AdBadge", "Safe/Close"})
            EXPECT_LE(bounds(corner).YMax(), clip.y) << what << ": " << corner << " meets the clip";
        // Ends this shape's video and gives the close its frames before the next start.
        Screen()->Close();
        Frames(2, 0.1f);
    }
}

TEST_F(LocalAds, AVideoClosedBeforeItsEndAnswersNo) {
    StartLocalWithScreens(Fast(Network::FillMode::Always));
    Frames(2, 0.1f);
    Request();
    Frames(2, 0.1f);
    ASSERT_NE(Screen(), nullptr);
    Screen()->Close();
    Frames(2, 0.1f);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Estimations().back(), "design AdsEstimation:Rewarded:Cancelled");
}

TEST_F(LocalAds, NeverFillingAnswersNoInsideTheCall) {
    StartLocalWithScreens(Fast(Network::FillMode::Never));
    // One second, several times the 0.15 s load, so a video that could load would have done so.
    Frames(10, 0.1f);
    EXPECT_FALSE(Manager().IsRewardedVideoAvailable());
    Request();
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(LocalAds, AFillRateIsDrawnFromTheSeedSoARunRepeats) {
    // Frames until the first video is loaded: each empty load costs another load delay.
    auto fills = [this](uint32_t _seed) {
        Network::Settings settings = Fast(Network::FillMode::Rate);
        // At 0.05 s a frame, a load takes about three frames, so 200 frames allow some 66 draws at
        // 0.3: ending without a video is practically impossible, and the limit only stops an
        // endless loop.
        settings.rate = 0.3f;
        // Set before the start, which hands it to the random generator right after the reset.
        seed = _seed;
        StartLocalWithScreens(settings);
        int frames = 0;
        while (!Manager().IsRewardedVideoAvailable() && frames < 200) {
            Frames(1, 0.05f);
            ++frames;
        }
        return frames;
    };
    const int first = fills(7);
    EXPECT_LT(first, 200);
    EXPECT_EQ(fills(7), first);
}

// Both parsers return an error text, empty on success, and leave the settings at their defaults
// when they refuse. The limits 0 and 1 are valid rates, and "0" stays a rate of 0 instead of
// turning into Never.
TEST(RewardedNetworkOptions, FillAndSpeedTexts) {
    struct Case {
        const char* text;
        bool good;
        Network::FillMode fill;
        float rate;
    };
    const Case cases[] = {
        {"always", true, Network::FillMode::Always, 1.0f},
        {"never", true, Network::FillMode::Never, 1.0f},
        {"0.25", true, Network::FillMode::Rate, 0.25f},
        {"0", true, Network::FillMode::Rate, 0.0f},
        {"1", true, Network::FillMode::Rate, 1.0f},
        {"1.5", false, Network::FillMode::Always, 1.0f},
        {"-0.1", false, Network::FillMode::Always, 1.0f},
        {"half", false, Network::FillMode::Always, 1.0f},
        {"0.5x", false, Network::FillMode::Always, 1.0f},
        {"", false, Network::FillMode::Always, 1.0f},
    };
    for (const Case& c : cases) {
        Network::Settings settings;
        const std::string error = Network::ParseFill(c.text, &settings);
        EXPECT_EQ(error.empty(), c.good) << c.text;
        EXPECT_EQ(settings.fill, c.fill) << c.text;
        EXPECT_EQ(settings.rate, c.rate) << c.text;
    }
    // Zero, a negative, a word and a huge number are all refused, and the speed stays at 1.
    for (const char* bad : {"0", "-2", "fast", "1e9"}) {
        Network::Settings settings;
        EXPECT_FALSE(Network::ParseSpeed(bad, &settings).empty()) << bad;
        EXPECT_EQ(settings.speed, 1.0f);
    }
    Network::Settings settings;
    EXPECT_TRUE(Network::ParseSpeed("20", &settings).empty());
    EXPECT_EQ(settings.speed, 20.0f);
}

}  // namespace
}  // namespace ServicesTests
