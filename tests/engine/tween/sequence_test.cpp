/*
 * Checks how sequences lay out their steps in time and play them, including loops, nesting and
 * kills. Each test builds its tweens first, since a sequence takes no more steps once it has
 * played, then advances the host by chosen frame times and compares the floats that the setters
 * wrote. Most floats start at -1, a value outside the tweened range, so a step that has not begun
 * can be told from one standing at its start value 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/host.h"
#include "engine/tween/tween.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

class SequenceTest : public ::testing::Test {
  protected:
    void Frame(float _delta = 0.25f) { Engine::Host::RunFrame(_delta); }
    // The setter keeps a reference to _target, so that float must outlive the last frame that
    // steps the tween. Linear easing makes the value equal to the elapsed share of the range.
    Tween Line(float& _target, float _from, float _to, float _duration) {
        return Tweens::FromTo(_from, _to, _duration, [&_target](float v) { _target = v; })
            .SetEase(Ease::Linear);
    }
    std::string log;
    Tweens::Setter Note(const char* _what) {
        return [this, _what](float) { log += _what; };
    }
};

TEST_F(SequenceTest, ALongFrameHandsUnusedTimeToTheNextSteps) {
    float a = -1.0f, b = -1.0f, c = -1.0f;
    std::string calls;
    Tween s = Tweens::Sequence();
    s.Append(Line(a, 0.0f, 1.0f, 1.0f))
        .AppendCallback([&] { calls += "x"; })
        .AppendInterval(0.5f)
        .Append(Line(b, 0.0f, 1.0f, 1.0f))
        .Join(Line(c, 0.0f, 1.0f, 2.0f))
        .OnComplete([&] { calls += "done"; });
    // Joined tweens share one step as long as its longest member: 1 + 0.5 + max(1, 2) = 3.5.
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    Frame(1.75f);  // through the first step, the call and the interval, into the joined step
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(calls, "x");
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.125f);
    // Now at 2.75 s, 1.25 s into the joined step: b has ended, while c stands at 1.25 / 2 = 0.625
    // and holds the step open.
    Frame(1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.625f);
    Frame(1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(calls, "xdone");
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::ActiveSequenceCount(), 0);
}

TEST_F(SequenceTest, InsertPlacesTweensAtTheirTimes) {
    // A pulse: grow over 1 s, fade in over the first quarter, fade out over the last quarter.
    float scale = 0.0f, alpha = -1.0f;
    Tween s = Tweens::Sequence();
    s.Append(Line(scale, 0.5f, 3.0f, 1.0f))
        .Insert(0.0f, Line(alpha, 0.0f, 1.0f, 0.25f))
        .Insert(0.75f, Line(alpha, 1.0f, 0.0f, 0.25f))
        .AppendInterval(0.5f);
    // Inserts that end within the first step add no length, so the interval runs from 1.0 to 1.5.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // Both inserts drive alpha. It holds 1 between them because neither writes a different value
    // there, and at 0.75 the second one starts from 1.
    const float expectedAlpha[] = {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    const float expectedScale[] = {1.125f, 1.75f, 2.375f, 3.0f, 3.0f, 3.0f};
    for (int i = 0; i < 6; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(alpha, expectedAlpha[i]) << i;
        EXPECT_FLOAT_EQ(scale, expectedScale[i]) << i;
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AnInsertRunningPastItsStepKeepsLaterStepsOnTime) {
    float a = -1.0f, b = -1.0f, late = -1.0f;
    Tween s = Tweens::Sequence();
    s.Append(Line(a, 0.0f, 1.0f, 1.0f))
        .Append(Line(b, 0.0f, 1.0f, 1.0f))
        .Insert(0.5f, Line(late, 0.0f, 1.0f, 1.0f))  // 0.5 → 1.5, over the step boundary
        .InsertCallback(2.5f, [&] { log += "end"; });
    // The callback at 2.5 lies past the last step's end at 2.0 and stretches the sequence to reach
    // it.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(late, 0.25f);
    EXPECT_EQ(b, -1.0f);
    Frame(0.5f);  // t = 1.25: the second step started at 1.0, not after the insert
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(late, 0.75f);
    Frame(1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, "");
    Frame(0.25f);
    EXPECT_EQ(log, "end");
}

TEST_F(SequenceTest, RestartLoopsReplayEveryStepAndItsCallbacks) {
    float v = 0.0f;
    int calls = 0, completed = 0;
    Tween s = Tweens::Sequence();
    s.Append(Line(v, 0.0f, 1.0f, 0.5f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3)
        .OnComplete([&] { ++completed; });
    Frame();
    EXPECT_FLOAT_EQ(v, 0.5f);
    Frame(0.5f);  // end of the first loop, a quarter into the second
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // Far more time than is left: the remaining callbacks still run once per loop, and the
    // completion runs once for the whole sequence, not once per loop.
    Frame(2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, EndlessSequenceLoopsUntilKilled) {
    float v = 0.0f;
    int calls = 0;
    Tween s = Tweens::Sequence();
    s.Append(Line(v, 0.0f, 1.0f, 0.5f)).AppendCallback([&] { ++calls; }).SetLoops(-1);
    for (int i = 0; i < 20; ++i)
        Frame();
    // 20 frames of 0.25 s are 5 s, or ten loops of 0.5 s; the callback at the end of the tenth
    // runs in the frame that lands on it.
    EXPECT_EQ(calls, 10);
    s.Kill();
    Frame();
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, EmptyEndlessSequenceDoesNotHang) {
    int calls = 0;
    Tween s = Tweens::Sequence();
    // A lone callback has no length, so a loop uses up no frame time and looping until the frame
    // is spent would never finish. The bound below allows two calls per frame on average.
    s.AppendCallback([&] { ++calls; }).SetLoops(-1);
    Frame();
    Frame();
    EXPECT_LE(calls, 4);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndDelays) {
    float a = -1.0f, b = -1.0f;
    Tween inner = Tweens::Sequence();
    inner.AppendInterval(0.25f).Append(Line(a, 0.0f, 1.0f, 0.5f));
    Tween outer = Tweens::Sequence();
    outer.Append(inner).Append(Line(b, 0.0f, 1.0f, 0.5f).SetDelay(0.25f)).SetDelay(0.5f);
    // A child's delay counts as part of its step, the outer sequence's own delay does not: (0.25 +
    // 0.5) + (0.25 + 0.5) = 1.5.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Frame(0.75f);  // 0.5 s delay, 0.25 s interval: a not started yet
    // The interval runs out exactly here, and a has gone from -1 to its start value.
    EXPECT_EQ(a, 0.0f);
    Frame(0.5f);  // a ends; b's own delay has 0.25 s to go
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, -1.0f);
    Frame(0.25f);  // the delay is over: b starts from its start value
    EXPECT_EQ(b, 0.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, KillingAChildOrTheSequence) {
    float a = -1.0f, b = -1.0f;
    Tween ta = Line(a, 0.0f, 1.0f, 1.0f);
    Tween s = Tweens::Sequence();
    s.Append(ta).Append(Line(b, 0.0f, 1.0f, 1.0f));
    Frame();
    ta.Kill();  // its step ends; the sequence goes on with the next one
    Frame();
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    // Completing jumps the running step to its end value; a stays at 0.25, since its tween was
    // already killed.
    s.Kill(true);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, KilledFromInsideItsOwnStep) {
    float a = -1.0f, b = -1.0f;
    Tween s = Tweens::Sequence();
    // The callback kills the sequence in the middle of a frame long enough for the steps after it,
    // so b staying at -1 shows that the leftover time is dropped.
    s.Append(Line(a, 0.0f, 1.0f, 0.5f))
        .AppendCallback([&] { s.Kill(); })
        .Append(Line(b, 0.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    s.AppendInterval(0.5f);  // built further after asking its length: laid out again
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Frame(2.0f);
    Frame();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, -1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, ChildrenCannotJoinTwiceOrAfterPlaying) {
    float a = 0.0f;
    Tween child = Line(a, 0.0f, 1.0f, 1.0f);
    Tween s1 = Tweens::Sequence();
    Tween s2 = Tweens::Sequence();
    s1.Append(child);
    // The child stays with its first sequence, so the second remains empty with length 0.
    s2.Append(child);  // refused with a warning
    EXPECT_FLOAT_EQ(s2.Duration(), 0.0f);
    Frame();
    s1.Append(Line(a, 0.0f, 1.0f, 1.0f));  // the sequence plays: refused
    EXPECT_FLOAT_EQ(s1.Duration(), 1.0f);
}

}  // namespace
