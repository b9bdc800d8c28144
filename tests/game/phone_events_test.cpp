/*
 * Hands SDL events built in memory straight to PhoneEvents::HandleEvent and checks what they do to
 * the game clock and to the open screen. The fixture opens the second chance and counts its
 * declines, and frames are then run by hand, so a test decides how much game time passes between
 * two events. Leaving must stop the clock and coming back must restore it, while the back key must
 * close a screen that has a close and leave the failure banner alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "framework/menus/menu_manager.h"
#include "framework/time/vesk_time.h"
#include "game/phone_events.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/screens.h"
#include "screens/screens_fixture.h"

namespace {

using Menus::Continue;
namespace PhoneEvents = Games::PhoneEvents;

using ScreenTests::Frames;
using ScreenTests::FramesUntil;

// SDL keeps the window event's id in a single byte, hence the cast. The other fields stay zero
// from the braces.
SDL_Event WindowEvent(SDL_WindowEventID _id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(_id);
    return e;
}

SDL_Event AppEvent(SDL_EventType _type) {
    SDL_Event e{};
    e.type = _type;
    return e;
}

// Fills in both the physical key and its symbol, so the test holds whichever of the two the
// handler looks at.
SDL_Event Key(SDL_Scancode _scancode, SDL_Keycode _sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = _scancode;
    e.key.keysym.sym = _sym;
    return e;
}

class PhoneEventsTest : public ScreenTests::OnScreens<> {
  protected:
    // Returns void because ASSERT_TRUE needs a void function. The callback is set before the
    // screen starts, so that even an early decline is counted.
    void OpenContinue() {
        Continue::NoCallback() = [this] { ++no; };
        Continue::Loader().Start();
        ASSERT_TRUE(FramesUntil([] { return Continue::IsLoaded(); }));
    }

    TestSupport::TempFolder folder;
    // Declines so far. The callback reaches it through the fixture pointer, so it must not be
    // called once the fixture is gone.
    int no = 0;
};

struct AwayCase {
    const char* name;
    // The two events belong together: back undoes the kind of leaving that leave reports.
    SDL_Event leave;
    SDL_Event back;
};

class AwayDuringTheCountdown : public PhoneEventsTest,
                               public ::testing::WithParamInterface<AwayCase> {};

// The second chance counts down in game time: while the player is away it stands still and
// no decline comes, and once they are back it runs out as usual.
TEST_P(AwayDuringTheCountdown, TheSecondChanceStandsStillUntilThePlayerIsBack) {
    OpenContinue();
    Continue* offer = Continue::instanceTyped();
    // Lets the countdown get going first; otherwise an unchanged percent later on could also mean
    // that it had not begun.
    Frames(60);
    const float before = offer->percent;
    ASSERT_GT(before, 0.0f);

    PhoneEvents::HandleEvent(GetParam().leave);
    EXPECT_TRUE(PhoneEvents::Away());
    Frames(60 * 12);  // far longer than the whole countdown
    EXPECT_TRUE(Continue::IsLoaded());
    EXPECT_EQ(no, 0);
    EXPECT_NEAR(offer->percent, before, 1e-4f);

    PhoneEvents::HandleEvent(GetParam().back);
    EXPECT_FALSE(PhoneEvents::Away());
    Frames(30);
    EXPECT_GT(offer->percent, before);
    // Stops at the first frame with exactly one decline, and gives up after 360 frames.
    EXPECT_TRUE(FramesUntil([this] { return no == 1; }, 60 * 6));
}

INSTANTIATE_TEST_SUITE_P(
    PhoneEvents, AwayDuringTheCountdown,
    ::testing::Values(AwayCase{"FocusLost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                               WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                      AwayCase{"Minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                               WindowEvent(SDL_WINDOWEVENT_RESTORED)},
                      AwayCase{"Background", AppEvent(SDL_APP_DIDENTERBACKGROUND),
                               AppEvent(SDL_APP_DIDENTERFOREGROUND)}),
    [](const ::testing::TestParamInfo<AwayCase>& _info) { return _info.param.name; });

// Leaving twice (focus lost, then minimised) and coming back gives the clock its speed back,
// not the stopped one.
TEST_F(PhoneEventsTest, LeavingTwiceStillResumesAtTheFormerSpeed) {
    // Half speed rather than 1, so that restoring the former speed can be told from a plain reset
    // to normal.
    Engine::Time::SetTimeScale(0.5f);
    PhoneEvents::HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The clock already stands at 0 here. Were that remembered as the former speed, coming back
    // would leave the game stopped.
    PhoneEvents::HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    PhoneEvents::HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    PhoneEvents::HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
}

struct BackCase {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode sym;
};

class BackKey : public PhoneEventsTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, DeclinesTheSecondChance) {
    OpenContinue();
    // Escape stands in on a desktop for the phone's back button, which SDL reports as AC_BACK.
    PhoneEvents::HandleEvent(Key(GetParam().scancode, GetParam().sym));
    EXPECT_TRUE(FramesUntil([] { return !Continue::IsLoaded(); }, 120));
    EXPECT_EQ(no, 1);
}

INSTANTIATE_TEST_SUITE_P(
    PhoneEvents, BackKey,
    ::testing::Values(BackCase{"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
                      BackCase{"PhoneBack", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}),
    [](const ::testing::TestParamInfo<BackCase>& _info) { return _info.param.name; });

// A screen without a close (the failure banner) is not closed by back, nor is anything else.
TEST_F(PhoneEventsTest, BackOnAScreenWithoutACloseDoesNothing) {
    // With no screen opened by the test yet, Back has nothing to close and must say so.
    EXPECT_FALSE(Vesk::MenuManager::Back());
    Menus::Fail::Loader().Start();
    ASSERT_TRUE(FramesUntil([] { return Menus::Fail::IsLoaded(); }));
    EXPECT_FALSE(Vesk::MenuManager::Back());
    PhoneEvents::HandleEvent(Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
    Frames(1);
    EXPECT_TRUE(Menus::Fail::IsLoaded());
    // Closing takes some frames during which a screen can still count as loaded, so a close that
    // has merely begun is ruled out too.
    EXPECT_FALSE(Menus::Fail::instanceTyped()->IsUnloading());
}

}  // namespace
