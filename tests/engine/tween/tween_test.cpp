/*
 * Drives tweens through whole host frames and checks the values they write, the callbacks they run
 * and the moment their handles go dead. A tween made here does its work in the following
 * Host::RunFrame, so the tests create, step by a chosen delta, then compare. The fixture's getter
 * and setter share one float, which lets a test change the target between frames as other game
 * code would. Tests with a table of cases call ResetAll before each, since tweens live in the
 * engine and outlast the handles that started them. The last test covers the module's own log
 * level and steps no frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_log.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

// The callbacks from Read and Write capture this fixture, so tweens using them may only be stepped
// while it exists.
class TweenTest : public ::testing::Test {
  protected:
    // Frame steps exact in binary keep every expected value unambiguous.
    void Frame(float _delta = 0.25f) { Engine::Host::RunFrame(_delta); }
    Tweens::Getter Read() {
        return [this] { return value; };
    }
    Tweens::Setter Write() {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }
    float value = 0.0f;
    // Counts calls through Write alone; an unchanged count after a frame proves that no tween
    // touched the value, even to write the same number again.
    int writes = 0;
};

TEST_F(TweenTest, ToReadsItsStartWhenItStartsAndEndsExactly) {
    value = 2.0f;
    int completed = 0;
    // The returned handle is dropped at once; the tween runs on without it.
    Tweens::To(Read(), Write(), 0.7f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    value = 3.0f;  // changed before the first pass: that is the start
    Frame();
    EXPECT_FLOAT_EQ(value, 3.0f + (0.7f - 3.0f) * 0.25f);
    Frame();
    Frame();
    Frame();
    // Compared exactly, not within a tolerance: 3 + (0.7 - 3) * 1 may round to a neighbour of 0.7,
    // so the last write has to be the end value itself.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completed, 1);
    Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndInItsFirstPass) {
    int completed = 0;
    // With no length there is no progress to divide by, yet the tween still waits for a pass: the
    // handle is active until the frame, which then writes 5 and completes it.
    Tween t = Tweens::FromTo(1.0f, 5.0f, 0.0f, Write()).OnComplete([&] { ++completed; });
    EXPECT_TRUE(t.IsActive());
    Frame();
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // The finite cases list one frame more than they need, to show that the value rests after
        // the end. The endless one runs 1.75 s, three and a half loops, so it stops half way
        // through a backwards loop at 0.5.
        std::vector<float> expected;  // after each 0.25 s frame, a 0 → 1 linear tween of 0.5 s
        bool endsActive;
    };
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f, 1.0f}, false},
        {"yoyo twice", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, false},
        {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, false},
        {"yoyo forever", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}, true},
    };
    for (const auto& c : cases) {
        Engine::ResetAll();
        int completed = 0;
        Tween t = Tweens::FromTo(0.0f, 1.0f, 0.5f, Write())
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completed; });
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Frame();
            EXPECT_FLOAT_EQ(value, c.expected[i]) << c.name << ", frame " << i;
        }
        EXPECT_EQ(t.IsActive(), c.endsActive) << c.name;
        EXPECT_EQ(completed, c.endsActive ? 0 : 1) << c.name;
    }
}

TEST_F(TweenTest, LongFrameCarriesOverLoopBoundaries) {
    Tweens::FromTo(0.0f, 1.0f, 0.5f, Write()).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    Frame(1.25f);  // two and a half loops: forwards, back, then halfway forwards
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frame(0.5f);  // the rest of the third loop and half of the fourth (backwards)
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Time 2.75 s is past the total of 2 s. An even number of yoyo loops ends where it began,
    // hence 0 and not 1.
    Frame(1.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A loop below the frame's float precision used to repeat forever within one frame.
TEST_F(TweenTest, AFramePassEndsWhateverTheLoopsLength) {
    struct Case {
        const char* name;
        // Taking 1e-20 from a float near 1/60 leaves it unchanged, so a loop that subtracts
        // durations would make no progress; at 1e-8 it would need over a million rounds a frame.
        // The billion loops last about 1 s in total, so two frames must leave that tween active as
        // well.
        float duration;
        int loops;
        LoopType type;
    };
    const Case cases[] = {
        {"endless restart of 1e-20 s", 1e-20f, -1, LoopType::Restart},
        {"endless yoyo of 1e-8 s", 1e-8f, -1, LoopType::Yoyo},
        {"a billion loops of 1e-9 s", 1e-9f, 1000000000, LoopType::Restart},
    };
    for (const auto& c : cases) {
        Engine::ResetAll();
        Tween t = Tweens::FromTo(0.0f, 1.0f, c.duration, Write()).SetLoops(c.loops, c.type);
        Frame(1.0f / 60.0f);
        Frame(1.0f / 60.0f);
        EXPECT_TRUE(t.IsActive()) << c.name;
        EXPECT_GE(writes, 2) << c.name;
        t.Kill();
    }
}

TEST_F(TweenTest, KillStopsQuietlyOrCompletes) {
    int completedA = 0, completedB = 0;
    float b = 0.0f;
    Tween ta = Tweens::FromTo(0.0f, 1.0f, 1.0f, Write()).SetEase(Ease::Linear).OnComplete([&] {
        ++completedA;
    });
    Tween tb =
        Tweens::FromTo(0.0f, 8.0f, 1.0f, [&](float v) { b = v; }).OnComplete([&] { ++completedB; });
    Frame();
    ta.Kill();
    // Completing happens within the call: b is at 8 and its callback has run before another frame,
    // while the quiet kill leaves value at the 0.25 of the first frame.
    tb.Kill(true);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(b, 8.0f);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(completedB, 1);
    int before = writes;
    Frame();
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(ta.IsActive());
    ta.Kill();  // a dead handle is fine
    ta.SetEase(Ease::InBack);
}

TEST_F(TweenTest, KillingItselfFromItsOwnCallbackIsSafe) {
    // Declared ahead of the tween because the callback captures it by reference; by the time a
    // frame runs the callback, the assignment below has filled it in.
    Tween t;
    int updates = 0;
    t = Tweens::FromTo(0.0f, 1.0f, 1.0f, Write()).OnUpdate([&] {
        ++updates;
        t.Kill();
    });
    Frame();
    Frame();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(t.IsActive());
    // The freed slot serves new tweens again.
    Tween next = Tweens::FromTo(0.0f, 1.0f, 1.0f, Write());
    EXPECT_TRUE(next.IsActive());
    // A handle must tell its own tween from a later one in the same slot, or killing t here could
    // stop next.
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RealTimeIgnoresTheTimeScale) {
    // Each 0.25 s frame now advances scaled time by 0.125 s. The real-time call is due after two
    // frames and the scaled one after four.
    Engine::Time::SetTimeScale(0.5f);
    float scaled = 0.0f, real = 0.0f;
    bool scaledCall = false, realCall = false;
    Tweens::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetRealTime();
    Tweens::DelayedCall(0.5f, [&] { scaledCall = true; });
    // The last argument puts the call on real time.
    Tweens::DelayedCall(
        0.5f, [&] { realCall = true; }, true);
    Frame();
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(real, 0.25f);
    Frame();
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(scaledCall);
    Frame();
    Frame();
    EXPECT_TRUE(scaledCall);
    EXPECT_EQ(real, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenTest, DelayPostponesTheStartValue) {
    value = 4.0f;
    Tweens::To(Read(), Write(), 0.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame();
    EXPECT_EQ(writes, 0);
    value = 2.0f;  // still before the start
    Frame(0.5f);   // the delay ends halfway through this frame
    // The frame reaches 0.75 s, 0.25 s past the delay and half of the duration, so 2 → 0 gives 1.
    // A start read at creation would have given 4 → 0, and 2 here.
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PunchEndsExactlyAtTheStart) {
    struct Case {
        float strength;
        int vibrato;
        float elasticity;
    };
    const Case cases[] = {{0.5f, 10, 1.0f}, {2.0f, 3, 0.0f}, {-1.0f, 7, 0.5f}, {0.3f, 1, 1.0f}};
    for (const auto& c : cases) {
        Engine::ResetAll();
        value = 1.0f;
        float lowest = value, highest = value;
        Tweens::Punch(
            Read(),
            [&](float v) {
                value = v;
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            },
            c.strength, 0.5f, c.vibrato, c.elasticity);
        // 40 frames of 1/64 s make 0.625 s, past the 0.5 s duration, so the tween has ended before
        // the locals its setter refers to go away.
        for (int i = 0; i < 40; ++i)
            Frame(1.0f / 64.0f);
        EXPECT_EQ(value, 1.0f) << c.strength;
        // Forwards means the side the strength points to: for -1 it is the dip below 1, and the
        // rise above 1 is the backswing.
        float forwards = c.strength > 0 ? highest - 1.0f : 1.0f - lowest;
        float backwards = c.strength > 0 ? 1.0f - lowest : highest - 1.0f;
        EXPECT_GT(forwards, std::abs(c.strength) * 0.3f) << c.strength;
        EXPECT_LE(forwards, std::abs(c.strength) + 1e-5f) << c.strength;
        // Elasticity limits the backswing as a share of the forward swing: at 0 the value may not
        // cross its start beyond rounding, at 0.5 it may go half as far.
        EXPECT_LE(backwards, forwards * c.elasticity + 1e-5f) << c.strength;
    }
}

TEST_F(TweenTest, RelativeChangesAddUp) {
    value = 10.0f;
    Tweens::By(Read(), Write(), 4.0f, 1.0f).SetEase(Ease::Linear);
    // OutBack overshoots on its way, but over the whole tween its shares still add up to -1.
    Tweens::By(Read(), Write(), -1.0f, 0.5f).SetEase(Ease::OutBack);
    Frame();
    value += 100.0f;  // someone else moves it too: the tweens only add their own share
    Frame();
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(value, 10.0f + 100.0f + 4.0f - 1.0f);
}

TEST_F(TweenTest, EndsQuietlyWithItsOwner) {
    Engine::Node* node = Engine::Node::Create("owner");
    int completed = 0;
    Tween t =
        Tweens::FromTo(0.0f, 1.0f, 1.0f, Write()).SetOwner(node).OnComplete([&] { ++completed; });
    Tween seq = Tweens::Sequence().SetOwner(node);
    seq.AppendInterval(1.0f).AppendCallback([&] { ++completed; });
    Frame();
    node->Destroy();  // freed at the end of the frame; the tween stops from the next pass
    int before = writes;
    Frame();
    // Longer than both durations, so a tween or sequence still alive would complete here and raise
    // the count.
    Frame(5.0f);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, AnAuthoredCurveEases) {
    auto flash = std::make_shared<Engine::Curve>();
    // A curve need not end at 1, and the tween follows it instead of forcing its end value: the
    // middle key gives 2 * 1, the last 2 * 0.
    flash->keys = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    Tweens::FromTo(0.0f, 2.0f, 1.0f, Write()).SetEase(flash);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);  // the curve comes back down: the flash goes away
}

TEST_F(TweenTest, PoolGrowsPastItsCapacityWithOneWarning) {
    Engine::LogCapture log;
    for (int i = 0; i < Tweens::kTweenCapacity; ++i)
        Tweens::FromTo(0.0f, 1.0f, 1.0f, Write());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    Tween extra = Tweens::FromTo(0.0f, 1.0f, 1.0f, Write());
    Tweens::FromTo(0.0f, 1.0f, 1.0f, Write());
    // The first tween over the capacity warns and the second does not; the write count below shows
    // that both are stepped like the rest.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(extra.IsActive());
    Frame();
    EXPECT_EQ(writes, Tweens::kTweenCapacity + 2);

    // Room made up front takes more without a word (a sequence takes a tween's room too).
    Engine::ResetAll();
    Engine::LogCapture quiet;
    // 2500 tweens and 300 sequences use exactly the 2800 tween places and 300 sequence places, so
    // one more sequence must warn.
    Tweens::SetCapacity(2800, 300);
    for (int i = 0; i < 2500; ++i)
        Tweens::FromTo(0.0f, 1.0f, 1.0f, Write());
    for (int i = 0; i < 300; ++i)
        Tweens::Sequence();
    EXPECT_EQ(quiet.Count(Engine::LogLevel::Warning), 0);
    Tweens::Sequence();
    EXPECT_EQ(quiet.Count(Engine::LogLevel::Warning), 1);
}

// The pass keeps a list of the live tweens: records freed and taken again in one pass, tweens
// that join a sequence and the room left after a burst must neither be stepped twice nor lost.
TEST_F(TweenTest, ReusedRecordsStepOncePerPassInTheOrderTheyWereMade) {
    Engine::LogCapture log;  // the burst grows the pool
    std::vector<int> order;
    // Makes a setter that notes its id at every step, so order shows which tweens a pass stepped,
    // how often and in what sequence.
    auto noting = [&order](int _id) { return [&order, _id](float) { order.push_back(_id); }; };
    for (int i = 0; i < 3000; ++i)
        Tweens::FromTo(0.0f, 1.0f, 0.25f, [](float) {});
    Frame();  // the burst ends
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // The first ends in this pass and its completion makes a tween in the freed record.
    Tweens::FromTo(0.0f, 1.0f, 0.25f, noting(1)).OnComplete([&] {
        Tweens::FromTo(0.0f, 1.0f, 1.0f, noting(3));
    });
    Tweens::FromTo(0.0f, 1.0f, 1.0f, noting(2));
    // Made on its own and then appended: from there only the sequence may step it, or 4 would show
    // up twice in a pass.
    Tween inner = Tweens::FromTo(0.0f, 1.0f, 1.0f, noting(4));
    Tweens::Sequence().Append(inner);
    Frame();
    // 3 is missing because a tween made during a pass waits for the next one, even if it sits in a
    // record the pass has yet to reach.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
    order.clear();
    Frame();
    // 3 comes last by its age, wherever its record lies in the pool.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3}));
    // The three noting tweens still running, and the sequence, which counts as a tween too.
    EXPECT_EQ(Tweens::ActiveCount(), 4);
}

}  // namespace

namespace {

TEST(TweenLog, ErrorsOnlySilencesTheModulesWarnings) {
    Engine::LogCapture log;
    Engine::Tweens::SetLogLevel(Engine::Tweens::LogLevel::ErrorsOnly);
    Engine::Tween single = Engine::Tweens::FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    single.Append(Engine::Tweens::FromTo(0.0f, 1.0f, 1.0f, [](float) {}));  // not a sequence
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    // The same misuse now warns, which proves that the level and not the call kept it quiet. It
    // also leaves the module-wide setting at Warnings for whatever runs next.
    Engine::Tweens::SetLogLevel(Engine::Tweens::LogLevel::Warnings);
    single.Append(Engine::Tweens::FromTo(0.0f, 1.0f, 1.0f, [](float) {}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

}  // namespace
