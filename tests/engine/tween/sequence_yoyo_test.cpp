#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/tween/tween.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

// A two-step sequence with an interval: a eases in 0 → 1 over [0, 1], a pause to 1.5, then b
// runs 0 → 2 linearly over [1.5, 2.5]. Played backwards, a(u) = u² and b(u) = 2 (u - 1.5) at
// the sequence time u, so every sample below is exact in binary.
class SequenceYoyoTest : public ::testing::Test {
  protected:
    void Frame(float _delta = 0.25f) { Engine::Host::RunFrame(_delta); }
    Tween Line(float& _target, float _from, float _to, float _duration, Ease _ease) {
        return Tweens::FromTo(_from, _to, _duration, [&_target](float v) { _target = v; })
            .SetEase(_ease);
    }
    Tween Build(int _loops) {
        tb = Line(b, 0.0f, 2.0f, 1.0f, Ease::Linear);
        Tween s = Tweens::Sequence();
        s.Append(Line(a, 0.0f, 1.0f, 1.0f, Ease::InQuad))
            .AppendInterval(0.5f)
            .Append(tb)
            .SetLoops(_loops, LoopType::Yoyo)
            .OnComplete([this] { ++completed; });
        return s;
    }
    float a = -1.0f, b = -1.0f;
    int completed = 0;
    Tween tb;
};

TEST_F(SequenceYoyoTest, EveryOtherLoopPlaysTheStepsBackwards) {
    Engine::LogCapture log;
    struct Sample {
        float step;  // frame time to this sample
        float a, b;
        const char* where;
    };
    const Sample samples[] = {
        {0.5f, 0.25f, -1.0f, "u 0.5, b not started"},
        {0.5f, 1.0f, -1.0f, "u 1, the interval starts"},
        {0.25f, 1.0f, -1.0f, "u 1.25, in the interval"},
        {0.5f, 1.0f, 0.5f, "u 1.75"},
        {0.75f, 1.0f, 2.0f, "u 2.5, the turning point"},
        {0.25f, 1.0f, 1.5f, "u 2.25, backwards"},
        {0.5f, 1.0f, 0.5f, "u 1.75"},
        {0.5f, 1.0f, 0.0f, "u 1.25, b back at its start"},
        {0.5f, 0.5625f, 0.0f, "u 0.75, a eases back the way it came"},
        {0.25f, 0.25f, 0.0f, "u 0.5"},
        {0.5f, 0.0f, 0.0f, "u 0, the end"},
    };
    Tween s = Build(2);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    float t = 0.0f;
    for (const Sample& sample : samples) {
        Frame(sample.step);
        t += sample.step;
        EXPECT_FLOAT_EQ(a, sample.a) << "t " << t << ", " << sample.where;
        EXPECT_FLOAT_EQ(b, sample.b) << "t " << t << ", " << sample.where;
        EXPECT_EQ(completed, t < 5.0f ? 0 : 1) << "t " << t;
    }
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::ActiveSequenceCount(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(SequenceYoyoTest, LongFramesCarryOverTurningPointsWithoutDrift) {
    struct Case {
        const char* name;
        int loops;
        std::vector<float> frames;
        float a, b;
        bool active;
    };
    const Case cases[] = {
        {"over one turn", 3, {2.0f, 1.25f}, 1.0f, 0.5f, true},        // t 3.25: u 1.75 back
        {"over two turns at once", 3, {5.25f}, 0.0625f, 0.0f, true},  // third loop, u 0.25
        {"to the end and past it", 3, {2.0f, 1.25f, 9.0f}, 1.0f, 2.0f, false},
        {"ten loops, then half way", -1, {25.75f}, 0.5625f, 0.0f, true},  // forwards, u 0.75
        {"then into the next", -1, {25.75f, 2.5f}, 1.0f, 0.5f, true},     // backwards, u 1.75
    };
    for (const Case& c : cases) {
        Engine::ResetAll();
        a = b = -1.0f;
        completed = 0;
        Tween s = Build(c.loops);
        for (float step : c.frames)
            Frame(step);
        EXPECT_FLOAT_EQ(a, c.a) << c.name;
        EXPECT_FLOAT_EQ(b, c.b) << c.name;
        EXPECT_EQ(s.IsActive(), c.active) << c.name;
        EXPECT_EQ(completed, c.active ? 0 : 1) << c.name;
    }
}

TEST_F(SequenceYoyoTest, CallbacksRunWhenPassedEitherWayAndOnceAtATurn) {
    std::string log;
    float v = 0.0f;
    Tween s = Tweens::Sequence();
    s.InsertCallback(0.0f, [&] { log += "s"; })
        .Append(Line(v, 0.0f, 1.0f, 0.5f, Ease::Linear).OnComplete([&] { log += "A"; }))
        .AppendCallback([&] { log += "m"; })
        .AppendInterval(0.5f)
        .AppendCallback([&] { log += "e"; })
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete([&] { log += "done"; });
    for (int i = 0; i < 13; ++i) {
        Frame();
        log += "|";
    }
    // Forwards s, A and m at 0.5, e at the end; backwards m and A's end at 0.5, s at the start;
    // forwards again. The calls on the turning points (e, then s) run once there.
    EXPECT_EQ(log, "s|Am||e||mA||s||Am||edone||");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceYoyoTest, TweensOfOneStepKeepTheirPlacesOnTheWayBack) {
    // One step of 1 s: p over all of it, q over its first half, r over [0.25, 0.75].
    float p = -1.0f, q = -1.0f, r = -1.0f;
    Tween s = Tweens::Sequence();
    s.Append(Line(p, 0.0f, 1.0f, 1.0f, Ease::Linear))
        .Join(Line(q, 0.0f, 1.0f, 0.5f, Ease::Linear))
        .Insert(0.25f, Line(r, 0.0f, 1.0f, 0.5f, Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    struct Sample {
        float p, q, r;
    };
    const Sample samples[] = {
        {0.25f, 0.5f, 0.0f},   // u 0.25: r starts here
        {0.5f, 1.0f, 0.5f},    // u 0.5
        {0.75f, 1.0f, 1.0f},   // u 0.75
        {1.0f, 1.0f, 1.0f},    // u 1, the turning point
        {0.75f, 1.0f, 1.0f},   // back at u 0.75: q and r wait for their ends
        {0.5f, 1.0f, 0.5f},    // u 0.5
        {0.25f, 0.5f, 0.0f},   // u 0.25: r back at its start
        {0.0f, 0.0f, 0.0f},    // u 0
    };
    for (int i = 0; i < 8; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(p, samples[i].p) << "frame " << i;
        EXPECT_FLOAT_EQ(q, samples[i].q) << "frame " << i;
        EXPECT_FLOAT_EQ(r, samples[i].r) << "frame " << i;
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceYoyoTest, NestedLoopsPlayBackwardsToo) {
    // The middle of the outer sequence loops twice from the start: x runs 0 → 1 twice, so the
    // backwards half tells the order of its loops apart.
    struct Case {
        const char* name;
        bool nestedSequence;
    };
    const Case cases[] = {{"a tween looping", false}, {"a sequence looping", true}};
    const float times[] = {0.75f, 0.5f, 1.25f, 1.0f};  // frames to u 0.75, 1.25, 1.5 back, 0.5
    const float expected[] = {0.75f, 0.25f, 0.5f, 0.5f};
    for (const Case& c : cases) {
        Engine::ResetAll();
        float x = -1.0f;
        Tween inner = Line(x, 0.0f, 1.0f, 1.0f, Ease::Linear);
        if (c.nestedSequence) {
            Tween wrap = Tweens::Sequence();
            wrap.Append(inner).SetLoops(2);
            inner = wrap;
        } else {
            inner.SetLoops(2);
        }
        Tween s = Tweens::Sequence();
        s.Append(inner).SetLoops(2, LoopType::Yoyo);
        EXPECT_FLOAT_EQ(s.Duration(), 2.0f) << c.name;
        for (int i = 0; i < 4; ++i) {
            Frame(times[i]);
            EXPECT_FLOAT_EQ(x, expected[i]) << c.name << ", sample " << i;
        }
        Frame(1.0f);
        EXPECT_EQ(x, 0.0f) << c.name;
        EXPECT_FALSE(s.IsActive()) << c.name;
    }
}

TEST_F(SequenceYoyoTest, KillDuringTheBackwardsHalf) {
    struct Case {
        const char* name;
        int loops;
        bool complete;
        float a, b;
    };
    const Case cases[] = {
        {"quietly: values stay", 2, false, 1.0f, 0.5f},
        {"completing: the last loop ends at the start", 2, true, 0.0f, 0.0f},
        {"completing: a third loop ends at the end", 3, true, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        Engine::ResetAll();
        a = b = -1.0f;
        completed = 0;
        Tween s = Build(c.loops);
        Frame(3.25f);  // u 1.75 on the way back
        s.Kill(c.complete);
        EXPECT_FLOAT_EQ(a, c.a) << c.name;
        EXPECT_FLOAT_EQ(b, c.b) << c.name;
        EXPECT_EQ(completed, c.complete ? 1 : 0) << c.name;
        Frame(5.0f);
        EXPECT_FLOAT_EQ(a, c.a) << c.name;
        EXPECT_FLOAT_EQ(b, c.b) << c.name;
        EXPECT_EQ(completed, c.complete ? 1 : 0) << c.name;
        EXPECT_EQ(Tweens::ActiveCount(), 0) << c.name;
        EXPECT_EQ(Tweens::ActiveSequenceCount(), 0) << c.name;
    }
}

TEST_F(SequenceYoyoTest, KillingAChildOnTheWayBackEndsOnlyItsStep) {
    Tween s = Build(2);
    Frame(3.25f);  // b is half way back
    tb.Kill();
    Frame(0.5f);  // its step ends: the interval takes the whole frame
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(a, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    Frame(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
