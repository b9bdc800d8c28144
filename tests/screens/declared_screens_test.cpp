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

namespace {

void Frame() {
    Engine::Host::RunFrame(1.0f / 60.0f);
}

void Frames(int _count) {
    for (int i = 0; i < _count; ++i)
        Frame();
}

class ScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vesk::VeskTime::Create();
        Menus::RegisterScreens();
    }
};

class EveryScreen : public ScreensTest, public ::testing::WithParamInterface<const char*> {};

// Each screen the level flow opens has its list entry, its scene and its preview: it opens.
TEST_P(EveryScreen, OpensFromItsPreviewEntry) {
    const Menus::KnownMenu* menu = Menus::FindMenu(GetParam());
    ASSERT_NE(menu, nullptr);
    bool opened = false;
    menu->open([&] { opened = true; });
    Frames(3);
    EXPECT_TRUE(opened);
    ASSERT_NE(Vesk::MenuManager::GetDataByType("Menus." + std::string(GetParam())), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LevelFlow, EveryScreen,
                         ::testing::Values("Progress", "Vip", "Tuto", "Fail", "Continue", "Perfect",
                                           "Picture", "MagicMenu", "Home", "Wallet", "RateApp"),
                         [](const auto& _info) { return std::string(_info.param); });

TEST_F(ScreensTest, ThePhotoAnswersItsCallbackOnceWhenItHasOpened) {
    int answered = 0;
    Menus::Picture::PictureCallback().Add(nullptr, [&] { ++answered; });
    Menus::Picture::Loader().Start();
    Frames(3);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(Menus::Picture::PictureCallback().Empty());
    Frames(3);
    EXPECT_EQ(answered, 1);
}

TEST_F(ScreensTest, TheSecondChanceDeclinesItselfWhenItsCountdownEnds) {
    int yes = 0, no = 0;
    Menus::Continue::YesCallback() = [&] { ++yes; };
    Menus::Continue::NoCallback() = [&] { ++no; };
    Menus::Continue::Loader().Start();
    Frames(3);
    ASSERT_TRUE(Menus::Continue::IsLoaded());
    Frames(60 * 5 + 5);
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
    Frames(3);
    EXPECT_FALSE(Menus::MagicMenu::IsLoaded());
    EXPECT_FALSE(Menus::Home::IsLoaded());
}

}  // namespace
