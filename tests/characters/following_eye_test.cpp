/*
 * Checks a pupil that leans towards the loaded cutter while a finger is down and returns to the
 * centre afterwards. The fixture builds an eye with the pupil as its child and a tool off to the
 * right. A test loads the tool, injects touches, runs frames and reads the pupil's local position.
 * The finger only switches the following on and off; the direction comes from the tool's position.
 */
#include <gtest/gtest.h>

#include "characters/following_eye.h"
#include "cutters/cutter.h"
#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "framework/time/vesk_time.h"

namespace {

using Games::FollowingEye;

// The cutting hooks are empty, so the tool serves only as a position to look at. Until a test
// calls Load, the fixture's tool exists but is not the loaded one.
class StandInCutter : public Games::Cutter {
  public:
    void OnStartCutting() override {}
    void OnStopCutting() override {}
    static void Load(StandInCutter* _cutter) { SetLoadedCutter(_cutter); }
};

class FollowingEyeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Vesk::VeskTime::Create();
        // The batch stays open to the end of SetUp, so the eye's fields are filled in before it
        // closes.
        Engine::CreationBatch batch;
        Engine::Node* eyeNode = Engine::Node::Create("eye");
        eyeNode->SetPosition({0.0f, 2.0f, 0.0f});
        pupil = Engine::Node::Create("pupil", eyeNode);
        eye = eyeNode->AddComponent<FollowingEye>();
        eye->eyeCenterTransform = pupil;
        eye->displacementMax = 0.3f;
        eye->eyePositionSmoothTime = 0.1f;
        tool = Engine::Node::Create("tool")->AddComponent<StandInCutter>();
        // The tool is level with the eye, so the pull is purely sideways, and far enough to reach
        // the cap.
        tool->GetNode().SetPosition({10.0f, 2.0f, 0.0f});
    }
    // Sixty frames make one second, ten times the 0.1 s smoothing time, which lets the pupil
    // settle within the tolerances.
    void Frames(int _count) {
        for (int i = 0; i < _count; ++i)
            Engine::Host::RunFrame(1.0f / 60.0f);
    }
    FollowingEye* eye = nullptr;
    Engine::Node* pupil = nullptr;
    StandInCutter* tool = nullptr;
};

TEST_F(FollowingEyeTest, FollowsTheToolWhileAFingerIsDownThenComesBack) {
    StandInCutter::Load(tool);
    Engine::Input::InjectDown(0, {10.0f, 10.0f});
    Frames(60);
    EXPECT_EQ(eye->FollowedFinger(), 0);
    EXPECT_NEAR(pupil->LocalPosition().x, 0.3f, 1e-3f) << "capped at displacementMax";
    EXPECT_NEAR(pupil->LocalPosition().y, 0.0f, 1e-4f);

    tool->GetNode().SetPosition({0.0f, 2.4f, 0.0f});  // 0.4 away: 0.1 of offset
    Frames(60);
    EXPECT_NEAR(pupil->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(pupil->LocalPosition().y, 0.1f, 1e-3f);

    Engine::Input::InjectUp(0, {10.0f, 10.0f});
    Frames(60);
    EXPECT_EQ(eye->FollowedFinger(), -1);
    EXPECT_NEAR(pupil->LocalPosition().y, 0.0f, 1e-3f) << "back to the centre";
}

// An idle blink hides the open eye for a moment: the finger still down is followed after it,
// and one lifted during it is let go.
TEST_F(FollowingEyeTest, AFingerHeldAcrossABlinkIsStillFollowed) {
    StandInCutter::Load(tool);
    Engine::Input::InjectDown(0, {10.0f, 10.0f});
    for (int frame = 0; frame < 60; ++frame) {
        Engine::Input::InjectMove(0, {10.0f + frame, 10.0f});
        // The eye is off for frames 20 to 25, about 0.1 s, and the 34 frames left give the pupil
        // time to reach the cap again.
        eye->SetEnabled(frame < 20 || frame >= 26);  // the blink
        Frames(1);
    }
    EXPECT_EQ(eye->FollowedFinger(), 0);
    EXPECT_NEAR(pupil->LocalPosition().x, 0.3f, 1e-3f) << "the pupil went back to the centre";

    // The lift and its frame pass while the eye is disabled, so it must notice on its return that
    // the finger is gone.
    eye->SetEnabled(false);
    Engine::Input::InjectUp(0, {70.0f, 10.0f});
    Frames(1);
    eye->SetEnabled(true);
    Frames(60);
    EXPECT_EQ(eye->FollowedFinger(), -1);
    EXPECT_NEAR(pupil->LocalPosition().x, 0.0f, 1e-3f);
}

TEST_F(FollowingEyeTest, StaysCentredWithoutAToolOrForATouchOnTheInterface) {
    Engine::Input::InjectDown(0, {10.0f, 10.0f});
    Frames(30);
    // The tolerance is tighter than elsewhere because the pupil should not have moved at all,
    // rather than have settled back.
    EXPECT_NEAR(pupil->LocalPosition().x, 0.0f, 1e-6f) << "no tool loaded";
    // The first finger is lifted and a frame run before the tool is loaded, so that only the touch
    // on the interface is tested below.
    Engine::Input::InjectUp(0, {10.0f, 10.0f});
    Frames(1);

    StandInCutter::Load(tool);
    // Every point now counts as interface. The query must be set before the touch, since where a
    // touch begins decides whether it is followed.
    Engine::Input::SetOverInterfaceQuery([](Engine::Vector2) { return true; });
    Engine::Input::InjectDown(1, {10.0f, 10.0f});
    Frames(30);
    EXPECT_EQ(eye->FollowedFinger(), -1);
    EXPECT_NEAR(pupil->LocalPosition().x, 0.0f, 1e-6f) << "the touch began on the interface";
}

TEST_F(FollowingEyeTest, AMirroredEyeMirrorsItsTarget) {
    // Only x is flipped: the tool on the right, which gave 0.3, now gives -0.3.
    eye->mirrorFactor = {-1.0f, 1.0f};
    StandInCutter::Load(tool);
    Engine::Input::InjectDown(0, {10.0f, 10.0f});
    Frames(60);
    EXPECT_NEAR(pupil->LocalPosition().x, -0.3f, 1e-3f);
}

}  // namespace
