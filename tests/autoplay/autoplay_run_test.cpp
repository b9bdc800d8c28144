// The built-in player on the real game scene: it plays a level through the fingers it injects,
// and a screen it cannot answer ends the run with one error line instead of a run without end.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "autoplay/autoplay.h"
#include "autoplay/screen_driver.h"
#include "engine/app/host.h"
#include "engine/capture/capture.h"
#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"
#include "framework/menus/menu_manager.h"
#include "game/level_fixture.h"
#include "game/setting.h"
#include "screens/magic_menu.h"

namespace {

class AutoplayRun : public LevelTests::LevelFixture {
  protected:
    void StartBot(int _levels) {
        Autoplay::Options options;
        options.enabled = true;
        options.levels = _levels;
        options.choices = Autoplay::Choices::No;  // no videos: the fixture has no ad network
        options.seed = 4;
        Autoplay::Start(options, /*_observeOnly=*/false);
    }

    // Frames, drawn when something asks (the photo, the stuck picture), until the bot is done;
    // _meddle runs before each.
    bool RunBot(float _seconds, const std::function<void()>& _meddle = nullptr) {
        for (int i = 0; i < static_cast<int>(_seconds / LevelTests::kFrame); ++i) {
            if (!Autoplay::Running())
                return true;
            if (_meddle)
                _meddle();
            Frame();
            Engine::Render::Frame::DrawIfNeeded();
            Engine::Capture::RunPending();
            Engine::Render::Frame::PresentIfDrawn();
        }
        return !Autoplay::Running();
    }

    // The end-of-level panel's continue button, once the panel shows.
    static Engine::Node* ContinueButton() {
        Menus::MagicMenu* panel = Menus::MagicMenu::instanceTyped();
        return panel ? Autoplay::ScreenDriver::FindNamed(panel->GetNode(), "ButtonContinue")
                     : nullptr;
    }
};

TEST_F(AutoplayRun, PlaysALevelThroughItsFingersAndTheScreensButtons) {
    Start(1);
    Engine::LogCapture log;
    StartBot(1);
    ASSERT_TRUE(RunBot(120.0f));
    const Autoplay::Summary* s = Autoplay::Current();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->levels, 1);
    EXPECT_EQ(s->customersDone, 3);
    EXPECT_EQ(s->customersPerfect, 3);
    EXPECT_EQ(s->payments, 3 * Games::Setting::DefaultCharacterMoney());
    EXPECT_TRUE(s->AddsUp());
    EXPECT_EQ(s->errors, 0);
    EXPECT_EQ(Engine::Host::ExitStatus(), 0);
    EXPECT_EQ(s->screens.count("Menus.MagicMenu"), 1u);
    EXPECT_EQ(Games::Game::PlayerProgress()->Level(), 2);
}

// Hidden, the button is waited for as a player would, until the stuck watch ends the run;
// missing, it is an error at once, and the run ends the same way.
struct Meddling {
    const char* name;
    void (*meddle)(Engine::Node&);
    const char* line;
};

void PrintTo(const Meddling& _m, std::ostream* _out) {
    *_out << _m.name;
}

class AutoplayButton : public AutoplayRun, public ::testing::WithParamInterface<Meddling> {};

TEST_P(AutoplayButton, ItCannotTapEndsTheRunWithExitOne) {
    Start(1);
    Engine::LogCapture log;
    StartBot(2);
    ASSERT_TRUE(RunBot(200.0f, [] {
        if (Engine::Node* button = ContinueButton())
            GetParam().meddle(*button);
    }));
    EXPECT_TRUE(log.Contains(GetParam().line, Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Autoplay is stuck", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Menus.MagicMenu", Engine::LogLevel::Error));
    EXPECT_EQ(Autoplay::Current()->levels, 1);
    EXPECT_GE(Autoplay::Current()->errors, 1);
    EXPECT_EQ(Engine::Host::ExitStatus(), 1);
    EXPECT_TRUE(folder.Has("autoplay-stuck.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AutoplayButton,
    ::testing::Values(
        Meddling{"Hidden", [](Engine::Node& _b) { _b.SetActive(false); },
                 "Autoplay is stuck: nothing happened for 60 s; screens loaded: "},
        Meddling{"Renamed", [](Engine::Node& _b) { _b.SetName("SomethingElse"); },
                 "Autoplay: the screen Menus.MagicMenu has no button named ButtonContinue"}),
    [](const ::testing::TestParamInfo<Meddling>& _info) { return std::string(_info.param.name); });

}  // namespace
