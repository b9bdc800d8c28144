#include <gtest/gtest.h>

#include <string>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/ui/canvas.h"
#include "framework/menus/menu_manager.h"
#include "framework/time/vesk_time.h"
#include "screens/continue.h"
#include "screens/home.h"
#include "screens/magic_menu.h"
#include "screens/picture.h"
#include "screens/screens.h"
#include "screens/screens_fixture.h"

namespace {

using ScreenTests::Frames;

class ScreensTest : public ScreenTests::OnScreens<> {};

class EveryScreen : public ScreensTest, public ::testing::WithParamInterface<const char*> {};

// Each screen the level flow opens has its list entry, its scene and its preview: it opens.
TEST_P(EveryScreen, OpensFromItsPreviewEntry) {
    const Menus::KnownMenu* menu = Menus::FindMenu(GetParam());
    ASSERT_NE(menu, nullptr);
    bool opened = false;
    menu->open([&] { opened = true; });
    // A few previews wait for the moment they show (a stroke, a flash, the second chance part
    // way through its countdown): within seconds. The free tool without a session has nothing
    // to offer: its preview ends when it has closed.
    for (int i = 0; i < 60 * 8 && !opened; ++i)
        Frames(1);
    EXPECT_TRUE(opened);
    ASSERT_NE(Vesk::MenuManager::GetDataByType("Menus." + std::string(GetParam())), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LevelFlow, EveryScreen,
                         ::testing::Values("Progress", "Vip", "Tuto", "Fail", "Continue", "Perfect",
                                           "Picture", "MagicMenu", "Home", "Wallet", "RateApp",
                                           "Ads", "FreeTool", "Shop"),
                         [](const auto& _info) { return std::string(_info.param); });

TEST_F(ScreensTest, TheSecondChanceDeclinesItselfWhenItsCountdownEnds) {
    int yes = 0, no = 0;
    Menus::Continue::YesCallback() = [&] { ++yes; };
    Menus::Continue::NoCallback() = [&] { ++no; };
    Menus::Continue::Loader().Start();
    Frames(3);
    ASSERT_TRUE(Menus::Continue::IsLoaded());
    Frames(60 * 5 + 30);  // the countdown, then the close animation
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(Menus::Continue::NoCallback());
    EXPECT_FALSE(Menus::Continue::IsLoaded());
    // Class-level, and cleared between runs.
    Menus::Continue::YesCallback() = [] {};
    Engine::ResetAll();
    EXPECT_FALSE(Menus::Continue::YesCallback());
}

TEST_F(ScreensTest, TheEndPanelsContinueClosesItselfAndTheHomeScreen) {
    Menus::MagicMenu::Loader().Start();
    Menus::Home::Loader().Start();
    Frames(3);
    ASSERT_TRUE(Menus::MagicMenu::IsLoaded());
    ASSERT_TRUE(Menus::Home::IsLoaded());
    Menus::MagicMenu::instanceTyped()->ButtonContinue();
    Frames(30);  // both close animations
    EXPECT_FALSE(Menus::MagicMenu::IsLoaded());
    EXPECT_FALSE(Menus::Home::IsLoaded());
}

}  // namespace
