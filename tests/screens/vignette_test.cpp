/*
 * Loads the vignette menu and checks its strength, the opacity that follows from it and that the
 * overlay lets taps through. SetVignetteStrenght() moves only the target; the frames after it
 * bring the strength there smoothly, and the canvas group's alpha pulses in proportion to the
 * strength. Strength, target and velocity belong to the class, so they carry over between the
 * steps of a case until the engine is reset.
 */
#include "screens/vignette.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "framework/menus/menu_manager.h"
#include "framework/time/vesk_time.h"
#include "screens/vignette_scene.h"

namespace {

using Menus::Vignette;

class VignetteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vesk::VeskTime::Create();
        Menus::RegisterVignetteScene();
        Vignette::Loader().Start();
        // The loader needs frames to finish, so up to three are run. If the menu is still missing,
        // the assert ends the case before Opacity() dereferences an absent instance.
        for (int i = 0; i < 3 && !Vignette::IsLoaded(); ++i)
            Frame();
        ASSERT_TRUE(Vignette::IsLoaded());
    }
    static void Frame() { Engine::Host::RunFrame(1.0f / 60.0f); }
    static float Opacity() { return Vignette::instanceTyped()->vignetteCanvasGroup.Get()->Alpha(); }
};

TEST_F(VignetteTest, OpacityBreathesUpToOnePointTwoFiveTimesTheStrength) {
    // Nothing shows while no warning runs, whatever the loop does.
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_EQ(Opacity(), 0.0f) << "frame " << i;
    }
    for (float target : {0.6f, 0.2f, 0.0f}) {
        Vignette::SetVignetteStrenght(target);
        float highest = 0.0f, lowest = 1.0f;
        for (int i = 0; i < 120; ++i) {
            Frame();
            // The limit follows the current strength, not the target. After the step from 0.6 to
            // 0.2 the strength is still gliding down, and opacity may for a while exceed 1.25 *
            // 0.2 = 0.25.
            ASSERT_LE(Opacity(), 1.25f * Vignette::VignetteStrenght() + 1e-6f) << target;
            // The last 60 frames hold two breaths of 30 frames each, so both extremes are sampled.
            if (i >= 60) {  // settled: one whole breath every half second
                highest = std::max(highest, Opacity());
                lowest = std::min(lowest, Opacity());
            }
        }
        EXPECT_NEAR(highest, 1.25f * target, 0.02f) << target;
        EXPECT_NEAR(lowest, 0.0f, 0.02f) << target;
    }
}

TEST_F(VignetteTest, StrengthGlidesToTheTargetAndTheTargetIsAllASetterChanges) {
    Vignette::SetVignetteStrenght(1.0f);
    EXPECT_EQ(Vignette::VignetteStrenght(), 0.0f);
    EXPECT_EQ(Vignette::VignetteStrenghtTarget(), 1.0f);
    float previous = 0.0f;
    for (int i = 0; i < 15; ++i) {  // a quarter of a second: well on its way, not yet there
        Frame();
        EXPECT_GT(Vignette::VignetteStrenght(), previous);
        previous = Vignette::VignetteStrenght();
    }
    EXPECT_GT(previous, 0.4f);
    EXPECT_LT(previous, 0.9f);
    for (int i = 0; i < 90; ++i)
        Frame();
    EXPECT_NEAR(Vignette::VignetteStrenght(), 1.0f, 1e-3f);
    EXPECT_LE(Vignette::VignetteStrenght(), 1.0f);  // smoothing never overshoots

    // Class-level: a fresh process starts from nothing.
    Engine::ResetAll();
    EXPECT_EQ(Vignette::VignetteStrenght(), 0.0f);
    EXPECT_EQ(Vignette::VignetteStrenghtTarget(), 0.0f);
    EXPECT_EQ(Vignette::VignetteStrenghtVelocity(), 0.0f);
}

TEST_F(VignetteTest, TheOverlayTakesNoTap) {
    Vignette::SetVignetteStrenghtNow(1.0f);
    for (int i = 0; i < 15; ++i)
        Frame();
    // The overlay has to be clearly visible first, or the tap check would pass merely because
    // nothing is shown.
    ASSERT_GT(Opacity(), 0.5f);
    for (Engine::Vector2 p : {Engine::Vector2{540, 960}, Engine::Vector2{10, 10}})
        EXPECT_FALSE(Engine::PointerRouter::IsOverInterface(p));
}

}  // namespace
