#include <gtest/gtest.h>

#include <string>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/animator.h"
#include "framework/menus/menu_manager.h"
#include "screens/splash_scene.h"
#include "screens/splash_screen.h"

namespace {

using Menus::SplashScreen;

class Splash : public ::testing::Test {
  protected:
    void SetUp() override {
        Menus::RegisterSplashScene();
        Engine::SceneManager::Register("Game",
                                       [](Engine::Scene&) { Engine::Node::Create("GameRoot"); });
    }
    // Real frames of 0.25 s, exact in binary.
    void Frame() { Engine::Host::RunFrame(0.25f); }

    // Frames from the splash scene's load until the game scene has replaced it.
    int FramesUntilGame(float _timeScale, bool _alreadyLoaded, bool* _animated) {
        Engine::Time::SetTimeScale(_timeScale);
        Engine::SceneManager::LoadAsync(
            "Menu_SplashScreen", Engine::LoadMode::Replace,
            [_alreadyLoaded, _animated](Engine::Scene&) { Prepare(_alreadyLoaded, _animated); });
        for (int frame = 1; frame <= 40; ++frame) {
            Frame();
            if (Engine::SceneManager::IsLoaded("Game"))
                return frame;
        }
        return -1;
    }

    // Runs once the splash is built, before its first frame.
    static void Prepare(bool _alreadyLoaded, bool* _animated) {
        // The splash has already moved out of its own scene to survive the change.
        SplashScreen* splash = SplashScreen::instanceTyped();
        ASSERT_NE(splash, nullptr);
        splash->alreadyLoadEditor = _alreadyLoaded;
        auto* animator = splash->GetNode().GetComponent<Engine::Animator>();
        animator->AddTrigger("Load", [_animated] {
            *_animated = true;
            return Engine::Tween();
        });
    }
};

TEST_F(Splash, WaitsTheSameRealTimeWhateverTheTimeScale) {
    bool animated = false;
    // Loaded in frame 1; 0.5 s of opening plus 1 s of splash, then one frame for the load.
    const int normal = FramesUntilGame(1.0f, false, &animated);
    EXPECT_EQ(normal, 1 + 6 + 1);
    EXPECT_TRUE(animated);
    Engine::ResetAll();
    SetUp();
    EXPECT_EQ(FramesUntilGame(0.5f, false, &animated), normal);
}

TEST_F(Splash, AnAlreadyLoadedPlatformWaitsButPlaysNoAnimation) {
    bool animated = false;
    EXPECT_EQ(FramesUntilGame(1.0f, true, &animated), 8);
    EXPECT_FALSE(animated);
}

TEST_F(Splash, TheSplashIsAMenuThatOutlivesTheSceneChange) {
    bool animated = false;
    FramesUntilGame(1.0f, false, &animated);
    EXPECT_TRUE(Vesk::MenuManager::MenuIsLoaded<SplashScreen>());
    SplashScreen::Unloader().Start();
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(SplashScreen::IsLoaded());
}

}  // namespace
