/*
 * Plays through the screens that follow a level, from the failure and perfect banners to the
 * second chance and the free tool, and checks how they open, close and report back. Taps are made
 * by calling the button methods, and frames are then run until a condition holds or a limit is
 * reached. Rewarded videos come from a local network that a test starts with StartAds, so their
 * outcome is chosen by the test. The free tool tests also need a Game, whose shop, session level
 * count and saves they share with the screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "cutters/cutter.h"
#include "cutters/tondeuse_cutter.h"
#include "economy/player_shop.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_particles.h"
#include "framework/core/list_extensions.h"
#include "framework/device/event_system_manager.h"
#include "framework/saves/save_writer.h"
#include "framework/time/vesk_time.h"
#include "game/game.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/free_tool.h"
#include "screens/home.h"
#include "screens/magic_menu.h"
#include "screens/outcome_data.h"
#include "screens/particle_auto_screen_size.h"
#include "screens/perfect.h"
#include "screens/screens.h"
#include "screens/screens_fixture.h"
#include "services/ads/ads_manager.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/local_mediation.h"
#include "services/local/rewarded_network.h"
#include "services/local/video_screen.h"
#include "services/sdk/vantor_sdk.h"
#include "shop/catalogue.h"

namespace {

using Menus::Continue;
using Menus::FreeTool;
using Menus::MagicMenu;
namespace Network = Vantor::Local::RewardedNetwork;

using ScreenTests::Frames;
using ScreenTests::FramesUntil;

// The two counters tell how the second chance ended and how many times it said so. They belong to
// the fixture, so they start at zero in each test.
class OutcomeScreens : public ScreenTests::OnScreens<> {
  protected:
    // Opens the second chance with counting callbacks; the screen is there when it returns.
    void OpenContinue() {
        Continue::YesCallback() = [this] { ++yes; };
        Continue::NoCallback() = [this] {
            ++no;
            // Records whether the screen had already gone when the decline arrived, which cannot
            // be found out afterwards.
            screenGoneAtNo = !Continue::IsLoaded();
        };
        Continue::Loader().Start();
        ASSERT_TRUE(FramesUntil([] { return Continue::IsLoaded(); }));
    }

    TestSupport::TempFolder folder;
    int yes = 0, no = 0;
    bool screenGoneAtNo = false;
};

TEST_F(OutcomeScreens, TheFailureBannerShowsOneAuthoredLineInBothLabelsThenClosesItself) {
    const std::vector<std::string>& lines = Menus::OutcomeData::Get().fail.failTexts;
    ASSERT_FALSE(lines.empty());
    Menus::Fail::Loader().Start();
    ASSERT_TRUE(FramesUntil([] { return Menus::Fail::IsLoaded(); }));
    Menus::Fail* fail = Menus::Fail::instanceTyped();
    const std::string shown = fail->failText.Get()->GetText();
    // The line is picked at random, so the test asks only that it is one of the authored ones and
    // that the second label shows the same.
    EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << shown;
    EXPECT_EQ(fail->failTextLine.Get()->GetText(), shown);
    EXPECT_TRUE(FramesUntil([] { return !Menus::Fail::IsLoaded(); }, 180));
}

// An authoring error: the banner says so, shows an empty line, and closes as usual.
TEST_F(OutcomeScreens, AnEmptyFailureListSaysSoAndShowsAnEmptyLine) {
    Engine::LogCapture log;
    Engine::Node* root = Engine::Node::Create("Fail");
    auto* text = Engine::UI::CreateUiNode("FailText", root)->AddComponent<Engine::UI::Text>();
    // Text that is there beforehand shows that the banner really writes an empty line, rather than
    // leaving the label alone.
    text->SetText("stale");
    {
        Engine::CreationBatch batch;  // the authored values are in before the load starts
        auto* fail = root->AddComponent<Menus::Fail>();
        fail->failText = Engine::Ref<Engine::UI::Text>(text);
        fail->failTextLine = Engine::Ref<Engine::UI::Text>(text);
    }
    // No frame is run before this check: the load has already happened by the end of the batch's
    // scope.
    EXPECT_EQ(text->GetText(), "");
    EXPECT_TRUE(
        log.Contains("Can't get a random item from an empty list !", Engine::LogLevel::Error));
}

TEST_F(OutcomeScreens, ThePerfectBannerClosesItselfOnceItHasOpened) {
    bool opened = false;
    Menus::Perfect::Loader().AtEnd([&] { opened = true; }).Start();
    ASSERT_TRUE(FramesUntil([&] { return opened; }, 180));
    // The loop stops on the frame that reports the end of the opening, and the banner must already
    // be closing by then, without a tap.
    EXPECT_TRUE(Menus::Perfect::instanceTyped()->IsUnloading());
    EXPECT_TRUE(FramesUntil([] { return !Menus::Perfect::IsLoaded(); }, 60));
}

TEST_F(OutcomeScreens, TheCountdownDrainsTheRingAndItsEndDeclinesOnce) {
    OpenContinue();
    Continue* offer = Continue::instanceTyped();
    Engine::UI::Image* ring = offer->timerProceduralImage.Get();
    ASSERT_NE(ring, nullptr);
    Frames(150);  // about half way
    // percent counts the time used and the ring shows the time left, so a percent of 0.4 fills 0.6
    // of the ring. The wide range below leaves room for the frames spent opening.
    EXPECT_NEAR(ring->FillAmount(), 1.0f - offer->percent, 1e-5f);
    EXPECT_GT(offer->percent, 0.3f);
    EXPECT_LT(offer->percent, 0.7f);
    // The gradient is read by the time left, as the ring is: at a percent of 0.4 the colour comes
    // from 0.6.
    const Engine::Color expected = offer->timerGradient.Evaluate(1.0f - offer->percent);
    EXPECT_FLOAT_EQ(ring->GetColor().r, expected.r);
    EXPECT_FLOAT_EQ(ring->GetColor().g, expected.g);

    ASSERT_TRUE(FramesUntil([&] { return no > 0; }, 400));
    // Runs on after the first decline, so that a second one would be counted.
    Frames(60);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(Continue::IsLoaded());
    // The decline's callback is cleared once used, so it cannot fire for a later offer.
    EXPECT_FALSE(Continue::NoCallback());
    // A decline never touches the accept path's callback.
    EXPECT_TRUE(Continue::YesCallback());
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

class CountdownLength : public OutcomeScreens, public ::testing::WithParamInterface<float> {};

// 0 s would divide by zero, and a negative length would never end.
TEST_P(CountdownLength, ZeroOrLessDeclinesOnTheFirstFrameEvenWhenTheGameClockStands) {
    // Stops the scaled clock, so a countdown that ran on it would never end.
    Engine::Time::SetTimeScale(0.0f);
    const float length = GetParam();
    Continue::NoCallback() = [this] { ++no; };
    Continue::Loader()
        .AtInit([length] { Continue::instanceTyped()->autoNoTimer = length; })
        .Start();
    ASSERT_TRUE(FramesUntil([] { return Continue::IsLoaded(); }));
    Continue* offer = Continue::instanceTyped();
    // Waits for the length itself and not just for the screen, so the single frame below is the
    // first one counted with the tested value.
    ASSERT_TRUE(FramesUntil([&] { return offer->autoNoTimer == length; }));
    Frames(1);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(offer->timerFinished);
    // Must be exactly 1, which leaves the ring empty at 1 - 1 = 0. Zero time over a length of zero
    // would give NaN, and the ring's fill would carry it on.
    EXPECT_EQ(offer->percent, 1.0f);
    EXPECT_FALSE(std::isnan(offer->timerProceduralImage.Get()->FillAmount()));
}

INSTANTIATE_TEST_SUITE_P(Lengths, CountdownLength, ::testing::Values(0.0f, -1.0f),
                         [](const auto& _info) {
                             // A minus sign or a decimal point is not allowed in a test's name, so
                             // the two lengths get words.
                             return _info.param == 0.0f ? std::string("Zero")
                                                        : std::string("Negative");
                         });

TEST_F(OutcomeScreens, ATapWhileTheClickGateIsClosedStillStopsTheCountdown) {
    OpenContinue();
    Vesk::EventSystemManager::DisableClick();
    // The closed gate refuses the answer, but the countdown stops all the same, so the player is
    // not declined for after having tapped.
    Continue::instanceTyped()->ButtonNo();
    EXPECT_TRUE(Continue::instanceTyped()->timerFinished);
    // With the default length of 5 s the countdown would have ended after about 300 frames; 360
    // are run.
    Frames(60 * 6);  // well past the countdown's end
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(Continue::IsLoaded()) << "the offer waits for a tap";
    Vesk::EventSystemManager::EnableClick();
    // The stopped countdown must not block the buttons: the same tap, with the gate open, now
    // declines.
    Continue::instanceTyped()->ButtonNo();
    Frames(30);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(Continue::IsLoaded());
}

TEST_F(OutcomeScreens, WithoutAVideoAcceptingDeclinesInsideTheTap) {
    StartAds(Network::FillMode::Never);
    OpenContinue();
    Continue::instanceTyped()->ButtonYes();
    // No frame has run since the tap, so the decline must have come from inside ButtonYes.
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    Frames(30);
    EXPECT_FALSE(Continue::IsLoaded());
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

// Differs from the test above in that StartAds is never called, so ButtonYes has no ads manager to
// ask.
TEST_F(OutcomeScreens, WithoutTheAdsManagerAcceptingDeclinesAtOnce) {
    OpenContinue();
    Continue::instanceTyped()->ButtonYes();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
}

TEST_F(OutcomeScreens, AVideoClosedEarlyDeclinesAfterTheOfferHasGone) {
    StartAds(Network::FillMode::Always);
    // Makes sure a video is ready. Without one, accepting would decline inside the tap and the
    // test would follow another path.
    ASSERT_TRUE(VantorTools::Ads::AdsManager::Instance()->IsRewardedVideoAvailable());
    OpenContinue();
    Continue::instanceTyped()->ButtonYes();
    ASSERT_TRUE(FramesUntil([] { return Vantor::Local::VideoScreen::instanceTyped() != nullptr; }));
    // The offer closes while the video is still playing, and neither answer may be given until the
    // video has ended.
    ASSERT_TRUE(FramesUntil([] { return !Continue::IsLoaded(); }, 30));
    EXPECT_EQ(no, 0);
    ASSERT_NE(Vantor::Local::VideoScreen::instanceTyped(), nullptr) << "still playing";
    Vantor::Local::VideoScreen::instanceTyped()->Close();
    ASSERT_TRUE(FramesUntil([&] { return no > 0; }, 60));
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(screenGoneAtNo);
}

TEST_F(OutcomeScreens, AVideoWatchedToTheEndGivesTheSecondChance) {
    StartAds(Network::FillMode::Always);
    OpenContinue();
    Continue::instanceTyped()->ButtonYes();
    // Nobody closes the video here; the limit of 180 frames has to cover its whole length.
    ASSERT_TRUE(FramesUntil([&] { return yes > 0; }, 180));
    EXPECT_EQ(no, 0);
    // Mirrors the decline: the callback that was used is cleared and the other one is left alone.
    EXPECT_FALSE(Continue::YesCallback());
    EXPECT_TRUE(Continue::NoCallback()) << "kept for the next offer";
}

// One row of the table: the period in levels, the levels played in the session, and whether a tool
// is offered.
struct Cadence {
    int32_t every;
    int32_t played;
    bool offers;
};

// The offers in the table fall where played + 2 is a multiple of the period: for 3, the counts 1,
// 4 and 7 give 3, 6 and 9. A period of 0 cannot be divided by, and -3 never offers although 1 + 2
// is a multiple of it. The INT_MAX rows use a count to which 2 cannot be added in 32 bits: the
// true sum is a multiple of 3 but not of 2.
TEST(FreeToolCadence, EveryFewLevelsAndNeverWithoutAPositivePeriod) {
    const Cadence cases[] = {
        {3, 0, false},  {3, 1, true},   {3, 2, false},      {3, 3, false},       {3, 4, true},
        {3, 7, true},   {1, 0, true},   {1, 5, true},       {0, 1, false},       {0, 4, false},
        {-3, 1, false}, {-3, 4, false}, {3, INT_MAX, true}, {2, INT_MAX, false},
    };
    for (const Cadence& c : cases) {
        EXPECT_EQ(MagicMenu::OffersFreeTool(c.every, c.played), c.offers)
            << "every " << c.every << ", played " << c.played;
    }
}

// A session with its shop, the tools as the player's save has them.
class WithSession : public OutcomeScreens {
  protected:
    // The base fixture's set-up runs first, so the Game is created into a world that is ready for
    // it.
    void SetUp() override {
        OutcomeScreens::SetUp();
        Engine::Node::Create("Game")->AddComponent<Games::Game>();
        Frames(1);  // the session's first frame equips the selected tool
    }
    // Can only raise the count: asking for fewer levels than already played changes nothing.
    // Within a test the numbers must therefore go up.
    static void SetPlayed(int _levels) {
        while (Games::Game::LevelsPlayedDuringSession() < _levels)
            Games::Game::LevelsPlayedDuringSessionIncrement();
    }
    // The list is asked for once, before the loop starts to unlock its tools.
    static void UnlockEverything() {
        for (Shops::ItemCutter* tool : FreeTool::LockedTools(Games::Game::ShopCutter()))
            tool->SetIsUnlocked(true);
    }
    // Keeps the order of the items, so comparing two results checks the order as well as the
    // contents.
    static std::vector<std::string> Ids(const std::vector<Shops::ItemCutter*>& _items) {
        std::vector<std::string> ids;
        for (auto* item : _items)
            ids.push_back(item->ID());
        return ids;
    }
    // The end-of-level panel and the home screen, open; then its continue tapped.
    static void TapContinue() {
        MagicMenu::Loader().Start();
        Menus::Home::Loader().Start();
        ASSERT_TRUE(FramesUntil([] { return MagicMenu::IsLoaded() && Menus::Home::IsLoaded(); }));
        // Gives both screens time to finish opening, so that the tap is taken.
        Frames(60);
        MagicMenu::instanceTyped()->ButtonContinue();
    }
};

TEST_F(WithSession, TheLockedToolsComeGroupByGroupInCatalogueOrder) {
    std::vector<std::string> expected;
    for (const auto& group : Games::Game::ShopCutter()->Groups()) {
        for (const auto& item : group->Items()) {
            if (!item->IsUnlocked())
                expected.push_back(item->ID());
        }
    }
    // Without this, two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Ids(FreeTool::LockedTools(Games::Game::ShopCutter())), expected);
    // A missing shop counts as one with nothing locked.
    EXPECT_TRUE(FreeTool::LockedTools(nullptr).empty());
}

TEST_F(WithSession, ContinueOffersALockedToolOnTheCadenceAndNotBetween) {
    // One level played is on the cadence and two is not, so the same tap is made in both cases and
    // only the count differs.
    SetPlayed(1);
    TapContinue();
    ASSERT_TRUE(FramesUntil([] { return FreeTool::IsLoaded(); }, 60));
    EXPECT_FALSE(MagicMenu::IsLoaded());
    EXPECT_FALSE(Menus::Home::IsLoaded());
    ASSERT_NE(FreeTool::instanceTyped()->itemToUnlock, nullptr);
    EXPECT_FALSE(FreeTool::instanceTyped()->itemToUnlock->IsUnlocked());
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
    FreeTool::instanceTyped()->ButtonNo();
    ASSERT_TRUE(FramesUntil([] { return !FreeTool::IsLoaded(); }, 60));

    SetPlayed(2);
    TapContinue();
    ASSERT_TRUE(FramesUntil([] { return !MagicMenu::IsLoaded(); }, 60));
    // A few more frames, in case the offer starts to load after the panel has gone. The check
    // below also counts a screen that is still loading.
    Frames(5);
    EXPECT_FALSE(Vesk::MenuManager::MenuIsLoadedOrInLoad("Menus.FreeTool"));
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

// The offer's tool is chosen, and its icon read, while the panel shows; unlocked meanwhile
// (in the shop, say), the offer chooses another.
TEST_F(WithSession, TheOfferShowsTheToolChosenWhileThePanelShowedIfStillLocked) {
    // The rounds use 1 and 4 levels, both on a period of three. The count carries over from the
    // first round to the second.
    int played = 1;
    for (bool unlockedMeanwhile : {false, true}) {
        SCOPED_TRACE(unlockedMeanwhile ? "unlocked meanwhile" : "still locked");
        SetPlayed(played);
        played += 3;  // the next offer
        MagicMenu::Loader().Start();
        Menus::Home::Loader().Start();
        ASSERT_TRUE(FramesUntil([] { return MagicMenu::IsLoaded() && Menus::Home::IsLoaded(); }));
        // Read before the tap, while the panel shows, because the offer empties it when it takes
        // the tool.
        const std::string chosen = FreeTool::ChosenAhead();
        ASSERT_FALSE(chosen.empty());
        if (unlockedMeanwhile)
            Games::Game::ShopCutter()->GetItem(chosen)->SetIsUnlocked(true);
        Frames(60);
        MagicMenu::instanceTyped()->ButtonContinue();
        ASSERT_TRUE(FramesUntil([] { return FreeTool::IsLoaded(); }, 60));
        const Shops::ItemCutter* offered = FreeTool::instanceTyped()->itemToUnlock;
        ASSERT_NE(offered, nullptr);
        EXPECT_FALSE(offered->IsUnlocked());
        // Both sides are booleans: still locked, the offered tool must be the chosen one; unlocked
        // meanwhile, it must be another.
        EXPECT_EQ(offered->ID() == chosen, !unlockedMeanwhile);
        EXPECT_TRUE(FreeTool::ChosenAhead().empty()) << "taken by the offer";
        FreeTool::instanceTyped()->ButtonNo();
        ASSERT_TRUE(FramesUntil([] { return !FreeTool::IsLoaded(); }, 60));
    }
}

TEST_F(WithSession, WithEveryToolUnlockedTheOfferClosesAtOnceAndTheLevelGoesOn) {
    // Comes before the panel loads, so there is no locked tool to choose ahead either.
    UnlockEverything();
    SetPlayed(1);
    int freeToolOpened = 0;
    TapContinue();
    ASSERT_TRUE(FramesUntil([] { return !MagicMenu::IsLoaded(); }, 60));
    // Closed without its animation: gone a frame or two after it was built.
    for (int i = 0; i < 10; ++i) {
        // Looks on every frame, since the offer is there too briefly to wait for. freeToolOpened
        // counts the frames on which it was seen, not the times it opened.
        if (FreeTool::IsLoaded()) {
            ++freeToolOpened;
            EXPECT_EQ(FreeTool::instanceTyped()->itemToUnlock, nullptr);
            EXPECT_TRUE(FreeTool::instanceTyped()->IsUnloading());
        }
        Frames(1);
    }
    // At least one frame shows that the offer was really built, and at most two that it did not
    // play its closing animation.
    EXPECT_GT(freeToolOpened, 0);
    EXPECT_LE(freeToolOpened, 2);
    EXPECT_FALSE(FreeTool::IsLoaded());
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

TEST_F(WithSession, AToolEarnedByAVideoIsUnlockedSavedSelectedAndEquipped) {
    StartAds(Network::FillMode::Always);
    FreeTool::Loader().Start();
    ASSERT_TRUE(FramesUntil([] { return FreeTool::IsLoaded(); }));
    // Lets the offer finish opening before its button is used.
    Frames(40);
    Shops::ItemCutter* offered = FreeTool::instanceTyped()->itemToUnlock;
    ASSERT_NE(offered, nullptr);
    const std::string id = offered->ID();
    FreeTool::instanceTyped()->ButtonYes();
    // Unlike the second chance, this offer stays open behind the video and closes after it.
    EXPECT_TRUE(FreeTool::IsLoaded()) << "open while the video runs";
    ASSERT_TRUE(FramesUntil([] { return !FreeTool::IsLoaded(); }, 240));
    EXPECT_TRUE(offered->IsUnlocked());
    EXPECT_EQ(Games::Game::ShopCutter()->SelectedItem()->ID(), id);
    // Equipping a tool still locked would have fallen back to the default clippers.
    ASSERT_NE(Games::Cutter::LoadedCutter(), nullptr);
    // The cast gives null unless the equipped tool is a TondeuseCutter, so null here means that
    // the fallback was not taken. This catches an offer that equips the tool before unlocking it.
    EXPECT_EQ(dynamic_cast<Games::TondeuseCutter*>(Games::Cutter::LoadedCutter()), nullptr);
    // Flushes and then loads a new PlayerShop, so the checks read the disk and not the session's
    // copy.
    Vesk::Saves::SaveWriter::Flush();
    auto shop = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
    shop->Load();
    EXPECT_TRUE(shop->CutterIsUnlocked(id));
    EXPECT_EQ(shop->LastCutterUsed(), id);
}

TEST_F(WithSession, AFailedVideoChangesNothingAndClosesTheOffer) {
    StartAds(Network::FillMode::Always);
    // Both are taken before the offer opens, to be compared once it has closed.
    const std::string selected = Games::Game::ShopCutter()->SelectedItem()->ID();
    const std::vector<std::string> locked = Ids(FreeTool::LockedTools(Games::Game::ShopCutter()));
    FreeTool::Loader().Start();
    ASSERT_TRUE(FramesUntil([] { return FreeTool::IsLoaded(); }));
    Frames(40);
    FreeTool::instanceTyped()->ButtonYes();
    ASSERT_TRUE(FramesUntil([] { return Vantor::Local::VideoScreen::instanceTyped() != nullptr; }));
    // Closing the video before its end is what makes it fail.
    Vantor::Local::VideoScreen::instanceTyped()->Close();
    ASSERT_TRUE(FramesUntil([] { return !FreeTool::IsLoaded(); }, 120));
    EXPECT_EQ(Ids(FreeTool::LockedTools(Games::Game::ShopCutter())), locked);
    EXPECT_EQ(Games::Game::ShopCutter()->SelectedItem()->ID(), selected);
}

}  // namespace

namespace {

// canvasHeight is the height in pixels times 1080 over the width: the tablet's 2048 * 1080 / 1536
// gives 1440.
struct Screen {
    const char* name;
    int width, height;
    float canvasHeight;  // canvas units: the width always counts 1080
};

// Does not build on the OutcomeScreens fixture, so the test creates the clock and registers the
// screens itself. The canvas size is set first because the emitter's size is worked out from it.
class TearsOverTheScreen : public ::testing::TestWithParam<Screen> {};

// The emitter counts canvas units, so the screen's pixels over the canvas's scale cover it.
TEST_P(TearsOverTheScreen, TheFailureEmitterCoversTheWholeScreenFromItsFirstBurst) {
    const Screen& screen = GetParam();
    Engine::UI::Canvas::SetScreenSize(
        {static_cast<float>(screen.width), static_cast<float>(screen.height)});
    Vesk::VeskTime::Create();
    Menus::RegisterScreens();
    Menus::Fail::Loader().Start();
    ASSERT_TRUE(FramesUntil([] { return Menus::Fail::IsLoaded(); }));
    auto* tears =
        Menus::Fail::instanceTyped()->GetNode().GetComponentInChildren<Engine::UI::UiParticles>();
    ASSERT_NE(tears, nullptr);
    EXPECT_EQ(tears->shape, Engine::UI::UiParticles::Shape::Rectangle);
    // The same on the three screens: the tablet's 1536 pixels also count as 1080 units.
    EXPECT_NEAR(tears->shapeSize.x, 1080.0f, 0.5f);
    EXPECT_NEAR(tears->shapeSize.y, screen.canvasHeight, 0.5f);
    // A spread needs two particles at least, and they must be there as soon as the banner is
    // loaded.
    ASSERT_GT(tears->ParticleCount(), 1);
    // The starting values lie far outside any canvas, so the first particle replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < tears->ParticleCount(); ++i) {
        lowest = std::min(lowest, tears->ParticleAt(i).position.y);
        highest = std::max(highest, tears->ParticleAt(i).position.y);
    }
    // A quarter of the height, 360 units on the tablet, is far more than a burst from one point
    // would show, yet leaves room for random places.
    EXPECT_GT(highest - lowest, screen.canvasHeight * 0.25f) << "spread, not from one point";
}

INSTANTIATE_TEST_SUITE_P(Screens, TearsOverTheScreen,
                         ::testing::Values(Screen{"Phone", 1080, 1920, 1920.0f},
                                           Screen{"TallPhone", 1080, 2400, 2400.0f},
                                           Screen{"Tablet", 1536, 2048, 1440.0f}),
                         [](const auto& _info) { return std::string(_info.param.name); });

}  // namespace
