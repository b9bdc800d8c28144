/*
 * Steps a real game session in fixed sixtieths of a second and checks what the home screen shows,
 * what it saves and which taps it takes. The fixture builds the session in SetUp, and Open sets
 * the player's level and money before it loads the screen. The tests then call the button methods
 * or inject fingers, run enough frames for the effect to land, and read the result. A switch is
 * looked at in three places, its picture, the live settings and the save on disk, because they
 * change at different moments.
 */
#include "screens/home.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/event_system_manager.h"
#include "framework/saves/save_writer.h"
#include "game/game.h"
#include "screens/screens.h"
#include "services/consent/desktop_promotion.h"
#include "services/sdk/vantor_sdk.h"
#include "shop/shop_screen.h"
#include "ui/button_on_off.h"
#include "ui/vertical_layout_dropdown.h"

namespace {

using Games::Game;
using Menus::Home;

// The step is fixed, so a wait is a number of frames and does not depend on how fast the machine
// runs.
void Frame() {
    Engine::Host::RunFrame(1.0f / 60.0f);
}

// Rounds to the nearest frame: 1.1 s gives 66 frames and 0.25 s gives 15. Truncating could lose a
// frame when the float product falls just under a whole number.
void Seconds(float _s) {
    for (int i = 0; i < static_cast<int>(std::lround(_s * 60.0f)); ++i)
        Frame();
}

class HomeScreen : public ::testing::Test {
  protected:
    // The order counts: the save folder, the screen size and the consent answer are in place
    // before the Game is created, and the Game has had a frame before Open asks it for the
    // player's progress.
    void SetUp() override {
        Engine::Paths::SetPersistentDir(folder.Path());
        // The canvas and the platform each hold a size, so both are set alike. The finger test
        // turns y over with this same 1920.
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vantor::DesktopPromotion::SetPreset(Vantor::ConsentPreset::Accepted);
        Vantor::VantorSDK::Create();
        Menus::RegisterScreens();
        Engine::Node::Create("Game")->AddComponent<Game>();
        Frame();
    }
    // Needs the Game from SetUp. Progress is set before the load starts, and home is filled in
    // only after the screen is known to be loaded.
    void Open(int32_t _level, int32_t _money) {
        Saves::PlayerProgress* progress = Game::PlayerProgress();
        progress->ResetLevel(_level);
        // AddMoney takes a change, not a total: going from 100 to 250 passes 150, and going from
        // 100 to 0 passes -100.
        progress->AddMoney(_money - progress->Money());
        Home::Loader().Start();
        for (int i = 0; i < 10 && !Home::IsLoaded(); ++i)
            Frame();
        ASSERT_TRUE(Home::IsLoaded());
        home = Home::instanceTyped();
    }
    // Closes through the unloader and allows up to 60 frames for it. home is not reset here, so it
    // must not be used again until the next Open.
    void Close() {
        Home::Unloader().Start();
        for (int i = 0; i < 60 && Home::IsLoaded(); ++i)
            Frame();
        ASSERT_FALSE(Home::IsLoaded());
    }
    // The sound flag as the disk holds it.
    static bool SavedSound() {
        // Pushes waiting writes to disk first. The flag is then loaded into a new PlayerSetting,
        // because the Game's own object would show the value in memory instead.
        Vesk::Saves::SaveWriter::Flush();
        auto saved = Saves::PlayerSetting::Create(Saves::PlayerSetting::kSaveName);
        saved->Load();
        return saved->SoundEnabled();
    }
    // True when there is at least one shop button and none is hidden. An empty list gives false,
    // so a screen whose buttons were never filled in cannot pass as showing them. False therefore
    // means one hidden button or more, not that they are all hidden.
    bool ShopButtonsShown() const {
        for (const auto& button : home->shopButtons) {
            if (!button.Get()->ActiveSelf())
                return false;
        }
        return !home->shopButtons.empty();
    }
    float Badge() const { return home->notificationCanvasGroup.Get()->Alpha(); }

    TestSupport::TempFolder folder;
    Home* home = nullptr;
};

TEST_F(HomeScreen, AFirstStartHidesTheShopsAndTheBadgeAndClosesTheSettings) {
    Open(0, 0);
    EXPECT_FALSE(ShopButtonsShown());
    // The badge is read after 66 frames, so one that lights up late is caught too.
    Seconds(1.1f);
    EXPECT_EQ(Badge(), 0.0f);
    EXPECT_FALSE(home->dropdownSettings.Get()->State());
    EXPECT_FALSE(home->gdprMaskNode.Get()->ActiveSelf());
    // A desktop counts as a region that asks for consent: the button stays.
    EXPECT_TRUE(home->gdprButton.Get()->ActiveSelf());
    EXPECT_TRUE(home->buttonSound.Get()->state);
}

// The two amounts used sit on either side of the limit: 250 must stay dark and 251 must light,
// which fixes the comparison as strictly greater.
struct BadgeCase {
    int32_t money;
    bool lit;
};

class HomeBadge : public HomeScreen, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(HomeBadge, LightsOnlyAboveTwoHundredAndFiftyCoins) {
    Open(1, GetParam().money);
    EXPECT_TRUE(ShopButtonsShown());
    Seconds(1.1f);
    EXPECT_EQ(Badge(), GetParam().lit ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Coins, HomeBadge,
                         ::testing::Values(BadgeCase{250, false}, BadgeCase{251, true}),
                         [](const auto& _info) {
                             // GoogleTest wants letters, digits and underscores in a parameter's
                             // name, and names that differ: these become 250Coins and 251Coins.
                             return std::to_string(_info.param.money) + "Coins";
                         });

TEST_F(HomeScreen, SoundFlipsAfterItsWaitAndIsWrittenOnlyWhenTheScreenHasClosed) {
    // One tap must end on the opposite value and two taps back on the first. The second round
    // opens the screen again and reads its starting value afresh, since the first round has left
    // the saved flag flipped.
    for (int taps : {1, 2}) {
        Open(1, 0);
        const bool before = Game::PlayerSetting()->SoundEnabled();
        for (int i = 0; i < taps; ++i) {
            home->ButtonSwitchSound();
            // Read before a frame has run: the picture turns at the tap itself, while the setting
            // is checked after the wait. Tap 0 shows the opposite of the start, tap 1 the start
            // again.
            EXPECT_EQ(home->buttonSound.Get()->state, i % 2 == 0 ? !before : before);
            Seconds(0.25f);
        }
        const bool expected = taps % 2 == 1 ? !before : before;
        EXPECT_EQ(Game::PlayerSetting()->SoundEnabled(), expected) << taps;
        // The live setting has changed by now, but the disk must still hold the old value until
        // Close.
        EXPECT_EQ(SavedSound(), before) << "written before the close, " << taps;
        Close();
        EXPECT_EQ(SavedSound(), expected) << taps;
    }
}

TEST_F(HomeScreen, AGameLeftFromTheHomeScreenKeepsTheSwitchChangedThere) {
    Open(1, 0);
    home->ButtonSwitchSound();
    Seconds(0.25f);
    home->GetNode().Destroy();  // the game quits with the screen still open
    Frame();
    // A new save starts with the sound on, so one switch leaves it off. Close is never called
    // here, so the write has to come from the screen's destruction.
    EXPECT_FALSE(SavedSound());
}

TEST_F(HomeScreen, ASwitchTapTheGateTurnsAwayLeavesItsPicture) {
    Open(1, 0);
    const bool before = home->buttonVibrator.Get()->state;
    Vesk::EventSystemManager::DisableClick();
    home->ButtonSwitchVibrator();
    Seconds(0.25f);
    EXPECT_EQ(home->buttonVibrator.Get()->state, before);
    EXPECT_EQ(Game::PlayerSetting()->VibratorEnabled(), before);
    // The checks above are EXPECTs, which do not leave the test, so the gate is opened again even
    // when one of them fails.
    Vesk::EventSystemManager::EnableClick();
}

TEST_F(HomeScreen, TheToolShopButtonOpensTheShopOnTheTools) {
    Open(1, 0);
    home->ButtonShopCutter();
    for (int i = 0; i < 30 && !Menus::Shop::IsLoaded(); ++i)
        Frame();
    ASSERT_TRUE(Menus::Shop::IsLoaded());
    Seconds(0.5f);  // the gate opens when the shop has finished opening
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
    // The page count is how this test tells that the shop opened on the tools.
    EXPECT_EQ(Menus::Shop::instanceTyped()->scrollPages.size(), 2u);
}

TEST_F(HomeScreen, TheRecordsPanelReadsThePlayersRecords) {
    Open(3, 40);
    // The counters go up after Home has opened, so the text has to be made at the tap and not at
    // the load. The four expected numbers, 3, 2, 1 and 0, all differ, so two swapped counters
    // would show.
    Game::PlayerProgress()->IncrementNumberCutDone();
    Game::PlayerProgress()->IncrementNumberCutDone();
    Game::PlayerProgress()->IncrementNumberPerfectCut();
    home->ButtonLeaderboard();
    ASSERT_TRUE(home->recordsPanel.Get()->ActiveSelf());
    const std::string text = home->recordsText.Get()->GetText();
    EXPECT_NE(text.find("Levels finished  3"), std::string::npos) << text;
    EXPECT_NE(text.find("Customers served  2"), std::string::npos) << text;
    EXPECT_NE(text.find("Perfect haircuts  1"), std::string::npos) << text;
    EXPECT_NE(text.find("VIPs served  0"), std::string::npos) << text;
    home->ButtonCloseRecords();
    EXPECT_FALSE(home->recordsPanel.Get()->ActiveSelf());
}

// The settings open over the end panel, so nothing of Home may sit on another part of it:
// on a short canvas (a tablet's) a single column of entries came down onto the tool shop and
// the leaderboard button onto the panel's title.
TEST_F(HomeScreen, TheOpenSettingsKeepClearOfTheShopsAndTheTitleOnEveryScreen) {
    Open(1, 0);
    // Opened without its animation, so the entries are measured at rest.
    home->dropdownSettings.Get()->SetState(true, /*_instant=*/true);
    Engine::Node& screen = *home->GetNode().Find("Screen");
    // A missing path is reported and gives an empty rectangle, so the loop carries on to the other
    // parts.
    const auto bounds = [&](const char* _path) {
        Engine::Node* n = screen.Find(_path);
        EXPECT_NE(n, nullptr) << _path;
        return n ? Engine::UI::RectOf(*n).ScreenBounds() : Engine::Rect{};
    };
    // The comparisons are strict, so parts that merely share an edge do not overlap: 0 to 100 and
    // 100 to 200 are clear of each other.
    const auto overlap = [](const Engine::Rect& _a, const Engine::Rect& _b) {
        return _a.x < _b.XMax() && _b.x < _a.XMax() && _a.y < _b.YMax() && _b.y < _a.YMax();
    };
    const char* const parts[] = {"SettingsDropdown/ButtonSoundSlot/ButtonSound",
                                 "SettingsDropdown/ButtonVibratorSlot/ButtonVibrator",
                                 "SettingsDropdown/ButtonGDPRSlot/ButtonGDPR",
                                 "SettingsDropdown/ButtonEraseDataSlot/ButtonEraseData",
                                 "SettingsDropdown/ButtonEraseDataSlot/ButtonEraseData/Label",
                                 "ButtonSettings",
                                 "ShopCutter",
                                 "ShopVip",
                                 "ButtonLeaderboard"};
    struct Screen {
        int width, height;
    };
    // The same open screen is resized in place, then gets six frames to lay itself out again.
    for (const Screen size : {Screen{1080, 1920}, Screen{1080, 2400}, Screen{1536, 2048}}) {
        Engine::UI::Canvas::SetScreenSize(
            {static_cast<float>(size.width), static_cast<float>(size.height)});
        Engine::Platform::SetScreenSize(size.width, size.height);
        Seconds(0.1f);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        // Bounds are in pixels but the title's height is in canvas units. At a width of 1536 the
        // scale is 1536 / 1080, about 1.42, so 760 units reach down about 1081 pixels.
        const float scale = Engine::UI::Canvas::ScaleFor(
            {static_cast<float>(size.width), static_cast<float>(size.height)});
        // The end panel's title reaches 760 units down from the top (screen y runs down).
        const Engine::Rect title{0.0f, 0.0f, 1.0f * size.width, 760.0f * scale};
        for (size_t a = 0; a < std::size(parts); ++a) {
            const Engine::Rect rect = bounds(parts[a]);
            EXPECT_TRUE(rect.x >= 0.0f && rect.XMax() <= size.width && rect.y >= 0.0f &&
                        rect.YMax() <= size.height)
                << parts[a] << " off the screen at " << name;
            if (std::string_view(parts[a]) == "ButtonLeaderboard") {
                EXPECT_FALSE(overlap(rect, title)) << "the leaderboard on the title at " << name;
            }
            // An entry's label is part of the entry.
            for (size_t b = a + 1; b < std::size(parts); ++b) {
                // Pairs are taken in list order, so a parent has to stand before its child in
                // parts for this prefix test to skip them.
                if (std::string_view(parts[b]).starts_with(parts[a]))
                    continue;
                EXPECT_FALSE(overlap(rect, bounds(parts[b])))
                    << parts[a] << " on " << parts[b] << " at " << name;
            }
        }
    }
}

// Fingers, not calls: the screen's fade group once hid every button of Home from them.
TEST_F(HomeScreen, AFingerReachesTheRecordsTheSettingsAndTheEraseQuestion) {
    Open(1, 0);
    Seconds(0.5f);
    const auto up = [](const Engine::Ref<Engine::Node>& _panel) {
        return _panel.Get()->ActiveSelf();
    };
    struct Tap {
        const char* path;
        std::function<bool()> done;
    };
    // The order matters, since each tap starts from what the one before it left: the records are
    // closed before the settings are tapped, and the erase button lies in the drop-down that the
    // settings button opens.
    const Tap taps[] = {
        {"Screen/ButtonLeaderboard", [&] { return up(home->recordsPanel); }},
        {"Records/Card/ButtonCloseRecords", [&] { return !up(home->recordsPanel); }},
        {"Screen/ButtonSettings", [&] { return home->dropdownSettings.Get()->State(); }},
        {"Screen/SettingsDropdown/ButtonEraseDataSlot/ButtonEraseData",
         [&] { return up(home->erasePanel); }},
        {"EraseQuestion/Card/ButtonEraseNo", [&] { return !up(home->erasePanel); }},
    };
    for (const Tap& tap : taps) {
        Engine::Node* button = home->GetNode().Find(tap.path);
        ASSERT_NE(button, nullptr) << tap.path;
        // Fingers count y up from the bottom, the screen's rectangles down from the top.
        const Engine::Vector2 centre = Engine::UI::RectOf(*button).ScreenBounds().Center();
        const Engine::Vector2 at{centre.x, 1920.0f - centre.y};
        // Press and release fall in different frames, so the input is seen held for a frame as
        // with a real finger.
        Engine::Input::InjectDown(1, at);
        Frame();
        Engine::Input::InjectUp(1, at);
        Seconds(0.8f);  // the drop-down's cascade
        EXPECT_TRUE(tap.done()) << tap.path;
    }
}

TEST_F(HomeScreen, TheTutorialHandShowsWhereItIsToldAndFadesAway) {
    Home::ShowTutorial({});  // nothing while closed
    Open(1, 0);
    Home::ShowTutorial({300.0f, 700.0f, 0.0f});
    EXPECT_TRUE(home->tutorialNode.Get()->ActiveSelf());
    EXPECT_EQ(home->tutorialCanvasGroup.Get()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(home->tutorialTransform.Get()->GetNode().Position().x, 300.0f);
    Home::HideTutorial();
    // Hiding is a fade, so the node is expected to be off only after these 36 frames.
    Seconds(0.6f);
    EXPECT_FALSE(home->tutorialNode.Get()->ActiveSelf());
}

}  // namespace
