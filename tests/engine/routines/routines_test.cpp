/*
 * Runs coroutine routines one host frame at a time and compares the frame numbers they note with
 * the expected ones. Small routines write to a vector or counter owned by the test: the first step
 * runs inside Routines::Start, later ones in the routine pass of Host::RunFrame. A test therefore
 * starts routines, steps frames, then checks. Engine::Time::FrameCount numbers host frames, while
 * Routines::FrameCount tells how many coroutine frames are still held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/routines/routines.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace {

using Engine::Node;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
namespace Routines = Engine::Routines;

// Frames of exactly 0.25 s, so every expected frame is unambiguous.
constexpr float kFrame = 0.25f;

void Frame() {
    Engine::Host::RunFrame(kFrame);
}

// Notes the frame of each step it runs: "<name>@<frame>".
Routine Stepper(std::vector<std::string>* _log, std::string _name, int _steps) {
    // The name is a by-value parameter because the coroutine outlives the Start call; a reference
    // to the caller's temporary would dangle after the first wait. Two steps started at frame 0
    // log at 0 and 1, then the end at 2.
    for (int i = 0; i < _steps; ++i) {
        _log->push_back(_name + "@" + std::to_string(Engine::Time::FrameCount()));
        co_await Engine::NextFrame{};
    }
    _log->push_back(_name + ":end@" + std::to_string(Engine::Time::FrameCount()));
}

TEST(Routines, FirstStepRunsInsideStartThenOnePerFrame) {
    std::vector<std::string> log;
    RoutineHandle h = Routines::Start(Stepper(&log, "a", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a@0"}));
    EXPECT_TRUE(Routines::IsRunning(h));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "a@1", "a:end@2"}));
    EXPECT_FALSE(Routines::IsRunning(h));
}

// Starts a routine from its per-frame step, before that frame's routine pass.
class StartsInFrame : public Engine::Component {
  public:
    std::vector<std::string>* log = nullptr;
    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnFrame() override {
        // The first step logs walk@2 inside Start. The routine pass of frame 2 is still to come,
        // yet the wait must hold until frame 3.
        if (Engine::Time::FrameCount() == 2)
            Routines::Start(Stepper(log, "walk", 1));
    }
};

TEST(Routines, NextFrameFromInsideTheWalkSkipsThisFramesPass) {
    std::vector<std::string> log;
    Node::Create("n")->AddComponent<StartsInFrame>()->log = &log;
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"walk@2"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"walk@2", "walk:end@3"}));
}

Routine WaitThenNote(std::vector<long>* _resumedAt, float _seconds, bool _real) {
    if (_real) {
        co_await Engine::RealSeconds{_seconds};
    } else {
        co_await Engine::Seconds{_seconds};
    }
    _resumedAt->push_back(Engine::Time::FrameCount());
}

TEST(Routines, ScaledAndRealWaitsUnderHalfTimeScale) {
    // A wait ends on the first frame where its clock has reached the length: 0.6 s is 4.8 scaled
    // frames, so 5, and 2.4 real ones, so 3. Zero seconds still suspends until frame 1.
    struct Case {
        float seconds;
        bool real;
        long frame;  // the frame whose pass resumes it
    };
    // Game time advances 0.125 s a frame, real time 0.25 s.
    const Case cases[] = {
        {0.0f, false, 1}, {0.125f, false, 1}, {0.5f, false, 4}, {0.6f, false, 5}, {1.5f, false, 12},
        {0.0f, true, 1},  {0.25f, true, 1},   {0.5f, true, 2},  {0.6f, true, 3},  {1.5f, true, 6},
    };
    Engine::Time::SetTimeScale(0.5f);
    // Sized before any routine starts, since each one keeps a pointer to its element and growing
    // the outer vector would move them.
    std::vector<std::vector<long>> resumed(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        Routines::Start(WaitThenNote(&resumed[i], cases[i].seconds, cases[i].real));
    }
    for (int f = 0; f < 14; ++f)
        Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::to_string(cases[i].seconds) + (cases[i].real ? " real" : " scaled"));
        EXPECT_EQ(resumed[i], (std::vector<long>{cases[i].frame}));
    }
}

TEST(Routines, DelayedCallsCountTheirClock) {
    Engine::Time::SetTimeScale(0.5f);
    std::vector<long> scaled, real;
    // 0.5 s is four frames of 0.125 s game time; with the last argument true it is two of 0.25 s
    // real time.
    Routines::Delay(0.5f, [&] { scaled.push_back(Engine::Time::FrameCount()); });
    Routines::Delay(
        0.5f, [&] { real.push_back(Engine::Time::FrameCount()); }, true);
    for (int f = 0; f < 6; ++f)
        Frame();
    EXPECT_EQ(scaled, (std::vector<long>{4}));
    EXPECT_EQ(real, (std::vector<long>{2}));
}

TEST(Routines, EveryCallsOncePerInterval) {
    std::vector<long> calls;
    RoutineHandle h = Routines::Every(0.5f, [&] { calls.push_back(Engine::Time::FrameCount()); });
    for (int f = 0; f < 6; ++f)
        Frame();
    // Without the stop, the next four frames would add calls at 8 and 10.
    Routines::Stop(h);
    for (int f = 0; f < 4; ++f)
        Frame();
    EXPECT_EQ(calls, (std::vector<long>{2, 4, 6}));
}

TEST(Routines, StopByHandle) {
    std::vector<std::string> log;
    RoutineHandle h = Routines::Start(Stepper(&log, "a", 5));
    RoutineHandle other = Routines::Start(Stepper(&log, "b", 5));
    Frame();
    Routines::Stop(h);
    EXPECT_FALSE(h) << "Stop clears the handle";
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@0", "a@1", "b@1", "b@2"}));
    EXPECT_TRUE(Routines::IsRunning(other));
    Routines::Stop(h);  // an empty handle is fine
    // Stop clears just the handle it is given, so this copy still names the ended routine.
    RoutineHandle stale = other;
    Routines::Stop(other);
    Frame();
    Routines::Stop(stale);  // so is one whose routine is long gone
    EXPECT_EQ(Routines::FrameCount(), 0);
}

// The first step runs before Start has returned the handle, so *_self may be read only after the
// first wait. Stopping does not cut the running step short: it goes on to its next co_await and is
// not resumed, which leaves the count at 2.
Routine StopsItself(RoutineHandle* _self, int* _steps) {
    ++*_steps;
    co_await Engine::NextFrame{};
    ++*_steps;
    Routines::Stop(*_self);
    co_await Engine::NextFrame{};
    ++*_steps;
}

TEST(Routines, ARoutineCanStopItselfWhileRunning) {
    int steps = 0;
    RoutineHandle self;
    self = Routines::Start(StopsItself(&self, &steps));
    for (int f = 0; f < 3; ++f)
        Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Routines::FrameCount(), 0);
}

TEST(Routines, StopWithOwner) {
    std::vector<std::string> log;
    Node* owner = Node::Create("owner");
    Node* other = Node::Create("other");
    Routines::Start(Stepper(&log, "owned", 5), Ref<Node>(owner));
    Routines::Start(Stepper(&log, "free", 5));
    Routines::Start(Stepper(&log, "otherOwned", 5), Ref<Node>(other));
    Frame();
    owner->Destroy();  // requested now, carried out at the end of the frame
    Routines::StopAllOwnedBy(Ref<Node>(other));
    Frame();
    // "owned" has no entry for frame 2, although its owner's destruction was still pending when
    // that frame began.
    EXPECT_EQ(log, (std::vector<std::string>{"owned@0", "free@0", "otherOwned@0", "owned@1",
                                             "free@1", "otherOwned@1", "free@2"}));
    EXPECT_EQ(Routines::RunningCount(), 1);
}

TEST(Routines, OwnerAlreadyGoneRunsNothing) {
    std::vector<std::string> log;
    Node* owner = Node::Create("owner");
    Ref<Node> ref(owner);
    owner->Destroy();
    Frame();
    // The dead owner is noticed before the first step, so Start returns an empty handle and
    // nothing is logged.
    EXPECT_FALSE(Routines::Start(Stepper(&log, "late", 1), ref));
    EXPECT_TRUE(log.empty());
}

// The parameter's copy lives in the coroutine frame, so the use count shows whether that frame
// still exists: 2 while held, 1 once freed.
Routine HoldsParameter(std::shared_ptr<int> _held) {
    co_await Engine::NextFrame{};
    (void)_held;
}

TEST(Routines, FramesAreFreedAtTheEndOfTheFrame) {
    auto held = std::make_shared<int>(1);
    RoutineHandle h = Routines::Start(HoldsParameter(held));
    EXPECT_EQ(held.use_count(), 2);
    Routines::Stop(h);
    EXPECT_EQ(held.use_count(), 2) << "a stopped routine keeps its frame until the frame ends";
    Frame();
    EXPECT_EQ(held.use_count(), 1);

    Routines::Start(HoldsParameter(held));
    Frame();  // finishes in this pass
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Routines::FrameCount(), 0);
}

}  // namespace
