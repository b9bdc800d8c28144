#pragma once

// The real game scene on a small drawing screen, played through the game driver: buttons
// tapped by their node name, haircuts finished with a finger down.
#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include "e2e/game_driver.h"
#include "engine/scene/node.h"
#include "framework/time/vesk_time.h"
#include "game/level_fixture.h"
#include "screens/free_tool.h"
#include "screens/rate_app.h"
#include "services/ads/ads_manager.h"
#include "services/local/local_mediation.h"
#include "services/local/rewarded_network.h"
#include "services/local/video_screen.h"

namespace EndToEnd {

class GameFixture : public LevelTests::LevelFixture {
  protected:
    GameFixture() { drive.corner = kCorner; }

    // The game at _level with what the program's start adds to the level fixture's: the game
    // clock the screens count down on, and the local rewarded videos, ten times faster than
    // a player sees them (a 0.15 s load, a 0.5 s clip, a 0.1 s end card).
    void StartGame(int32_t _level) {
        Vesk::VeskTime::Create();
        Vantor::Local::RewardedNetwork::Settings settings;
        settings.fill = Vantor::Local::RewardedNetwork::FillMode::Always;
        settings.speed = 10.0f;
        Vantor::Local::RewardedNetwork::Configure(settings);
        Vantor::Local::InstallLocalMediation();
        Start(_level);
        VantorTools::Ads::AdsManager::Create();
        Vantor::Local::RegisterVideoScene();
    }

    // Taps through what the level end shows after the photo (a free tool, the rating prompt,
    // the pig, the panel's continue), noting each button tapped; true once the next level's
    // first customer may be cut with nothing left to answer.
    bool ToTheNextLevel(std::vector<std::string>* _met = nullptr) {
        Games::Levels::Common* ended = Level();
        for (int i = 0; i < 60 * 20; ++i) {
            bool answered = false;
            for (const char* button : {"ButtonNo", "ButtonNoThank", "ButtonContinue"}) {
                if (Drive::FindNode(button)) {
                    answered = true;
                    if (drive.Tap(button, 0.0f) && _met)
                        _met->push_back(button);
                    break;
                }
            }
            if (Menus::RateApp::IsLoaded() && _met &&
                std::find(_met->begin(), _met->end(), "RateApp") == _met->end())
                _met->push_back("RateApp");
            if (Menus::FreeTool::IsLoaded() && _met &&
                std::find(_met->begin(), _met->end(), "FreeTool") == _met->end())
                _met->push_back("FreeTool");
            if (!answered && Level() != ended && Cutting())
                return true;
            DrawnFrame();
        }
        for (const char* button : {"ButtonNo", "ButtonNoThank", "ButtonContinue"})
            if (Drive::FindNode(button)) {
                ADD_FAILURE() << button << " is still there, click gate "
                              << Vesk::EventSystemManager::ClickEnabled() << ", under "
                              << (Drive::FindNode(button)->Parent()
                                      ? Drive::FindNode(button)->Parent()->Name()
                                      : "");
            }
        return false;
    }

    // The photo at the end of a level, dismissed (or claimed) by a tap once it takes taps.
    bool ThePhoto(bool _claim) {
        Engine::Render::Frame::RequestDraw();
        return drive.Tap(_claim ? "ButtonYes" : "ButtonNo", 15.0f);
    }

    Drive::Driver drive{[] { DrawnFrame(); }};

    // A frame that also draws, so the photo has its capture.
    static void DrawnFrame() {
        Engine::Render::Frame::RequestDraw();
        Frame();
        Engine::Render::Frame::DrawIfNeeded();
        Engine::Capture::RunPending();
        Engine::Render::Frame::PresentIfDrawn();
    }
};

}  // namespace EndToEnd
