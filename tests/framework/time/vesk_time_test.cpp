/*
 * Checks the static game clock VeskTime, its named Clock instances and their time-scale fades,
 * driven by host frames of a quarter second. SetUp creates the clock before a test adds anything,
 * and tests then read it between frames or from a component inside one. Frame durations are exact
 * in binary and compared for equality, while accumulated fixed-step time builds on 0.02 and is
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/host.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "framework/core/singleton.h"
#include "framework/time/clock.h"
#include "framework/time/vesk_time.h"

namespace Vesk::Tests {
namespace {

constexpr float kFrame = 0.25f;
void Frame() {
    Engine::Host::RunFrame(kFrame);
}

// Reads the clock from an ordinary component's per-frame step.
class Reader : public Engine::Component {
  public:
    std::vector<int> frames;
    std::vector<float> currents;
    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnFrame() override {
        frames.push_back(VeskTime::Frame());
        currents.push_back(VeskTime::Current());
    }
};

class GameClock : public ::testing::Test {
  protected:
    void SetUp() override { VeskTime::Create(); }
};

TEST_F(GameClock, CountersStartAtZeroAndAdvanceBeforeOtherComponents) {
    EXPECT_EQ(VeskTime::Frame(), 0);
    EXPECT_EQ(VeskTime::FrameFixed(), 0);
    Reader* reader = Engine::Node::Create("reader")->AddComponent<Reader>();
    Frame();
    // The host reports only the last frame's steps, so they are added up after each frame. A frame
    // of 0.25 s is no whole number of 0.02 s steps, so the sum is compared with the host's count,
    // not with a literal.
    int physicsSteps = Engine::Host::LastPhysicsSteps();
    Frame();
    physicsSteps += Engine::Host::LastPhysicsSteps();
    // The clock has already advanced when the reader steps; in the opposite order it would record
    // 0 and 1.
    EXPECT_EQ(reader->frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(reader->currents, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(VeskTime::Delta(), 0.25f);
    EXPECT_EQ(VeskTime::FrameFixed(), physicsSteps);
    EXPECT_FLOAT_EQ(VeskTime::CurrentFixed(), VeskTime::FrameFixed() * 0.02f);
    EXPECT_EQ(VeskTime::DeltaFixed(), 0.02f);
}

TEST_F(GameClock, DeltaIsScaledGameTime) {
    Engine::Time::SetTimeScale(0.5f);
    Frame();
    EXPECT_EQ(VeskTime::Delta(), 0.125f);
}

TEST_F(GameClock, FrameSkip) {
    struct Case {
        int on, each;
        std::vector<int> trueFrames;  // among frames 0..9
    };
    // The first argument acts as a phase, not as a starting frame: 4 with an interval of 3 gives 4
    // mod 3 = 1, so frames 1, 4 and 7 match. An interval of 0 matches only the frame equal to the
    // first argument.
    const Case cases[] = {
        {0, 3, {0, 3, 6, 9}}, {1, 3, {1, 4, 7}},
        {4, 3, {1, 4, 7}},    {0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {5, 0, {5}},          {2, 5, {2, 7}},
    };
    std::vector<std::vector<int>> seen(std::size(cases));
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_EQ(VeskTime::Frame(), frame);
        for (size_t i = 0; i < std::size(cases); ++i) {
            if (VeskTime::FrameSkip(cases[i].on, cases[i].each))
                seen[i].push_back(frame);
        }
        Frame();
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("FrameSkip(" + std::to_string(cases[i].on) + ", " +
                     std::to_string(cases[i].each) + ")");
        EXPECT_EQ(seen[i], cases[i].trueFrames);
    }
}

TEST_F(GameClock, NamedClocksRunAtTheirOwnScale) {
    Clock* x = VeskTime::GetClock("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(VeskTime::GetClock("x"), x);
    EXPECT_NE(VeskTime::GetClock("y"), x);
    // Half scale turns four frames, 1.0 s of game time, into 0.5 s on this clock and 0.125 s per
    // frame, while the main clock keeps its pace.
    x->SetTimeScale(0.5f);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(VeskTime::Current(), 1.0f);
    EXPECT_EQ(x->Current(), 0.5f);
    EXPECT_EQ(x->Delta(), 0.125f);
    EXPECT_FLOAT_EQ(x->CurrentFixed(), VeskTime::CurrentFixed() * 0.5f);
}

// Runs the fade's frames: the value after the call, then after each later frame.
std::vector<float> FadeScales(Clock* _clock, int _frames) {
    std::vector<float> scales{_clock->TimeScale()};
    for (int i = 0; i < _frames; ++i) {
        Frame();
        scales.push_back(_clock->TimeScale());
    }
    return scales;
}

TEST_F(GameClock, TimeScaleFadeFrameByFrame) {
    Clock* clock = VeskTime::GetClock("fade");
    Frame();  // the fade reads the frame's duration, so start it inside a running game
    clock->TimeScaleFadeTo(0.0f, 1.0f);
    EXPECT_EQ(clock->TimeScale(), 0.75f) << "the first step runs at once";
    std::vector<float> scales = FadeScales(clock, 3);
    // Equal steps of 0.25 show that the fade does not run on the time it is slowing down;
    // otherwise the steps would shrink with the scale.
    EXPECT_EQ(scales, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(clock->IsFading());
    Frame();  // sets 0 once more
    EXPECT_EQ(clock->TimeScale(), 0.0f);
    EXPECT_TRUE(clock->IsFading());
    Frame();  // finds the time past the duration and ends
    EXPECT_FALSE(clock->IsFading());
}

TEST_F(GameClock, ASecondFadeStartsFromTheScaleReached) {
    Clock* clock = VeskTime::GetClock("fade");
    Frame();
    clock->TimeScaleFadeTo(0.0f, 1.0f);
    Frame();
    ASSERT_EQ(clock->TimeScale(), 0.5f);
    // Takes over from the running fade. Half of the new 0.5 s passes in the first step, so the
    // scale goes halfway from 0.5 to 1, which is 0.75.
    clock->TimeScaleFadeTo(1.0f, 0.5f);
    EXPECT_EQ(clock->TimeScale(), 0.75f);
    EXPECT_EQ(FadeScales(clock, 2), (std::vector<float>{0.75f, 1.0f, 1.0f}));
}

TEST_F(GameClock, AZeroDurationFadeJumpsToTheTarget) {
    Clock* clock = VeskTime::GetClock("fade");
    // Frame time and duration are both 0 here, so progress cannot be found by dividing one by the
    // other.
    clock->TimeScaleFadeTo(0.25f, 0.0f);  // before any frame: no frame time yet
    EXPECT_EQ(clock->TimeScale(), 0.25f);
}

}  // namespace
}  // namespace Vesk::Tests
