// Every button the built-in player taps is there under its screen, by its name, and takes a tap
// at its centre through the pointer routing once the screen has opened.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "autoplay/screen_driver.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/ui/canvas.h"
#include "framework/menus/menu_manager.h"
#include "framework/time/vesk_time.h"
#include "game/game.h"
#include "screens/screens.h"

namespace {

// Opens each previewed menu, finds the loaded screen of the expected type and asks ScreenDriver
// for every listed button and a point to tap on it. A parameter row carries the menu's preview
// name, the type name its screen must report and the node names to look up below it. The fixture
// has to register the screens before the test asks FindMenu for one, and time moves only through
// the frames the test runs itself.
struct ScreenButtons {
    const char* preview;
    const char* type;
    std::vector<std::string> buttons;
};

// GoogleTest finds this overload by argument type and prints the preview name instead of the
// struct's raw bytes.
void PrintTo(const ScreenButtons& _p, std::ostream* _out) {
    *_out << _p.preview;
}

class AnsweredScreen : public ::testing::TestWithParam<ScreenButtons> {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vesk::VeskTime::Create();
        Menus::RegisterScreens();
    }
    TestSupport::TempFolder folder;
};

TEST_P(AnsweredScreen, ItsButtonsAreThereAndTakeATap) {
    const ScreenButtons& p = GetParam();
    const Menus::KnownMenu* menu = Menus::FindMenu(p.preview);
    ASSERT_NE(menu, nullptr);
    bool opened = false;
    menu->open([&] { opened = true; });
    // At most 480 frames, eight seconds of game time, so a screen that never opens fails the next
    // check instead of hanging the run.
    for (int i = 0; i < 60 * 8 && !opened; ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(opened);
    Vesk::MenuNotTyped* screen = nullptr;
    for (const auto& ref : Vesk::MenuManager::LoadedMenus()) {
        if (ref.Get() && ref.Get()->TypeName() == p.type)
            screen = ref.Get();
    }
    ASSERT_NE(screen, nullptr);
    for (const std::string& name : p.buttons) {
        Engine::Node* button = Autoplay::ScreenDriver::FindNamed(screen->GetNode(), name);
        // Fatal, because TapPoint needs a real node; the tappable check below is not, so one bad
        // button does not hide the rest.
        ASSERT_NE(button, nullptr) << name;
        // Some answers show a moment after the screen (a "No thanks" that waits).
        bool tappable = false;
        // Each button gets up to 300 frames of its own, and one that is tappable at once costs
        // none.
        for (int i = 0; i < 60 * 5 && !tappable; ++i) {
            tappable = Autoplay::ScreenDriver::TapPoint(*button).has_value();
            if (!tappable)
                Engine::Host::RunFrame(1.0f / 60.0f);
        }
        EXPECT_TRUE(tappable) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bot, AnsweredScreen,
    ::testing::Values(
        ScreenButtons{"Continue", "Menus.Continue", {"ButtonYes", "ButtonNo"}},
        ScreenButtons{"Picture", "Menus.Picture", {"ButtonYes", "ButtonNo"}},
        ScreenButtons{"MagicMenu", "Menus.MagicMenu", {"ButtonContinue"}},
        ScreenButtons{"Home", "Menus.Home", {"ButtonShopCutter"}},
        ScreenButtons{"RateApp",
                      "Menus.RateApp",
                      {"ButtonStar1", "ButtonStar3", "ButtonStar5", "ButtonYes", "ButtonNo"}},
        ScreenButtons{"Shop", "Menus.Shop", {"ButtonMoreCoin", "ButtonReturn"}},
        ScreenButtons{"OpenThePig", "Menus.OpenThePig", {"ButtonMultiplicator", "ButtonNoThank"}},
        ScreenButtons{"ConsentWindow", "Vantor.ConsentWindow", {"Accept", "Refuse"}},
        ScreenButtons{"RewardedVideo", "Vantor.Local.VideoScreen", {"Close"}}),
    [](const ::testing::TestParamInfo<ScreenButtons>& _info) {
        return std::string(_info.param.preview);
    });

}  // namespace
