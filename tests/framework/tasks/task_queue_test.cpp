/*
 * Checks a queue that runs its steps one after another, where a step is a plain action, a timed
 * wait, a polled condition or a task ended by completions. Start runs as many steps as it can
 * inside the call, and waits then continue from Engine::Host::RunFrame. When the last step is over
 * Ended is raised, and a step added later sets the queue going again. Lifetime is shared: a
 * running wait or an outstanding completion keeps the queue alive after its owner lets go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/routines/routines.h"
#include "engine/time/time.h"
#include "framework/tasks/task_queue.h"

namespace Vesk::Tests {
namespace {

// A quarter second is exact in binary floating point, so sums of frames hit 0.5 and 1.5 without
// rounding.
constexpr float kFrame = 0.25f;
void Frame() {
    Engine::Host::RunFrame(kFrame);
}

class Queue : public ::testing::Test {
  protected:
    std::shared_ptr<TaskQueue> queue = TaskQueue::Create();
    std::vector<std::string> log;

    void Note(const std::string& _what) { log.push_back(_what); }
    // The text is captured by value because the action runs after this call has returned.
    std::function<void()> Noting(std::string _what) {
        return [this, _what] { Note(_what); };
    }
    void CountEnded() {
        queue->Ended.Add(this, [this] { Note("Ended"); });
    }
};

TEST_F(Queue, AnEmptyQueueEndsAtOnceAndRestartsOnTheNextStep) {
    CountEnded();
    queue->Start();
    EXPECT_EQ(log, (std::vector<std::string>{"Ended"}));
    EXPECT_TRUE(queue->IsEnded());
    queue->AddTask(Noting("a"));
    EXPECT_EQ(log, (std::vector<std::string>{"Ended", "a", "Ended"}));
}

TEST_F(Queue, PlainActionsRunInOrderInsideStart) {
    CountEnded();
    queue->AddTask(Noting("a"));
    queue->AddTask(Noting("b"));
    queue->AddTask(Noting("c"));
    EXPECT_TRUE(log.empty()) << "steps added before Start wait for it";
    queue->Start();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "Ended"}));
    EXPECT_EQ(queue->CurrentTask(), 2) << "the queue stays on its last step";
}

TEST_F(Queue, AStepAddedInsideEndedWaitsForTheNextAddition) {
    queue->Ended.Add(this, [this] {
        Note("Ended");
        // Only the first Ended, which makes the log one entry long, adds a step; the second is
        // entry four and adds none.
        if (log.size() == 1)
            queue->AddTask(Noting("fromEnded"));
    });
    queue->Start();
    EXPECT_EQ(log, (std::vector<std::string>{"Ended"}));
    queue->AddTask(Noting("later"));
    EXPECT_EQ(log, (std::vector<std::string>{"Ended", "fromEnded", "later", "Ended"}));
}

TEST_F(Queue, AStepAddedWhileRunningWaitsItsTurn) {
    queue->AddTask([this] {
        Note("a");
        // The new step goes behind b and is not run from inside this call, so "a done" is logged
        // first.
        queue->AddTask(Noting("added"));
        Note("a done");
    });
    queue->AddTask(Noting("b"));
    queue->Start();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a done", "b", "added"}));
}

TEST_F(Queue, ASecondStartIsIgnoredWithAWarning) {
    // Half a second is two frames, so the queue is still on this wait when Start is called again.
    queue->AddWait(0.5f);
    queue->AddTask(Noting("after wait"));
    queue->Start();
    Engine::LogCapture capture;
    queue->Start();
    EXPECT_TRUE(log.empty()) << "a second start must not run the step behind the wait";
    EXPECT_TRUE(capture.Contains("TaskQueue.Start was called on a queue that has already started",
                                 Engine::LogLevel::Warning));
    Frame();
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"after wait"});
}

TEST_F(Queue, ConditionalTaskEndsAfterEveryCompletionInEitherOrder) {
    for (bool firstFirst : {true, false}) {
        SCOPED_TRACE(firstFirst ? "first, then second" : "second, then first");
        auto q = TaskQueue::Create();
        std::vector<std::string> seen;
        TaskCondition::Completion one, two;
        q->AddTaskCondition([&](TaskCondition& _task) {
            // Each Condition call hands out one more completion that the step has to wait for. The
            // optional action runs when its completion is called, so "one" is recorded before
            // "next" in both orders.
            one = _task.Condition([&] { seen.push_back("one"); });
            two = _task.Condition();
        });
        q->AddTask([&] { seen.push_back("next"); });
        q->Start();
        (firstFirst ? one : two)();
        EXPECT_EQ(seen, firstFirst ? std::vector<std::string>{"one"} : std::vector<std::string>{});
        (firstFirst ? two : one)();
        EXPECT_EQ(seen.back(), "next");
        EXPECT_EQ(seen.size(), 2u);
    }
}

TEST_F(Queue, ConditionalTaskWithoutCompletionsEndsOnCheckCondition) {
    queue->AddTaskCondition([this](TaskCondition& _task) {
        Note("action");
        _task.CheckCondition();
    });
    // No completion was asked for and CheckCondition is not called, so nothing ends this step and
    // the last one is not reached.
    queue->AddTaskCondition([this](TaskCondition&) { Note("stuck"); });
    queue->AddTask(Noting("never"));
    queue->Start();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"action", "stuck"}));
}

TEST_F(Queue, ALateCompletionDoesNotSkipALaterStep) {
    TaskCondition::Completion done;
    queue->AddTaskCondition([&](TaskCondition& _task) { done = _task.Condition(); });
    // This step is the current one when done is called again; if that call counted for it, "third"
    // would be logged.
    queue->AddTaskCondition([this](TaskCondition&) { Note("second waits"); });
    queue->AddTask(Noting("third"));
    queue->Start();
    done();
    done();  // called twice: the first step is over, the second must not end
    EXPECT_EQ(log, (std::vector<std::string>{"second waits"}));
}

TEST_F(Queue, TimedWaitsCountScaledGameTime) {
    struct Case {
        float wait;
        float scale;
        long frame;  // the frame that continues; 0 is inside the adding call
    };
    // At 0.25 s a frame, 1.5 s takes 6 frames; at half scale a frame adds 0.125 s, which makes 12.
    // A wait of 0.3 s is not met by 0.25 and ends on frame 2, at 0.5. Zero and negative waits end
    // at once.
    const Case cases[] = {
        {0.0f, 1.0f, 0}, {-1.0f, 1.0f, 0}, {1.5f, 1.0f, 6}, {1.5f, 0.5f, 12}, {0.3f, 1.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("wait " + std::to_string(c.wait) + " at scale " + std::to_string(c.scale));
        // Each case needs the frame counter back at 0, since continued holds an absolute frame
        // number.
        Engine::ResetAll();
        Engine::Time::SetTimeScale(c.scale);
        auto q = TaskQueue::Create();
        long continued = -1;
        q->Start();
        q->AddWait(c.wait);
        q->AddTask([&] { continued = Engine::Time::FrameCount(); });
        // The limit of 14 lies above the longest wait of 12 frames; a wait that does not end
        // leaves continued at -1 and fails.
        for (int f = 0; f < 14 && continued < 0; ++f)
            Frame();
        EXPECT_EQ(continued, c.frame);
    }
}

TEST_F(Queue, WaitConditionChecksAtOnceThenEveryFrame) {
    int checks = 0;
    bool open = false;
    queue->AddWaitCondition([&] {
        ++checks;
        return open;
    });
    queue->AddTask(Noting("through"));
    queue->Start();
    // One check comes from Start and one from each frame: 1 here, 3 after two frames, and 4 when
    // open is seen.
    EXPECT_EQ(checks, 1);
    Frame();
    Frame();
    EXPECT_EQ(checks, 3);
    open = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"through"}));
    Frame();
    EXPECT_EQ(checks, 4) << "no polling once the wait has ended";

    auto q = TaskQueue::Create();
    std::vector<std::string> seen;
    q->AddWaitCondition([] { return true; });
    q->AddTask([&] { seen.push_back("same call"); });
    q->Start();
    EXPECT_EQ(seen, std::vector<std::string>{"same call"});
}

TEST_F(Queue, DestroyDuringAWaitStopsIt) {
    CountEnded();
    queue->AddWait(0.5f);
    queue->AddTask(Noting("after"));
    queue->Start();
    Frame();
    queue->Destroy();
    EXPECT_EQ(queue->TaskCount(), 0);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_TRUE(log.empty()) << "nothing runs and Ended is not raised";
    // Counts of zero show that the polling itself is gone, not just the steps behind it.
    EXPECT_EQ(Engine::Routines::RunningCount(), 0);
    EXPECT_EQ(Engine::Routines::FrameCount(), 0);
}

TEST_F(Queue, ADroppedQueueStillFinishesItsWait) {
    std::vector<std::string> seen;
    std::weak_ptr<TaskQueue> watch;
    {
        auto q = TaskQueue::Create();
        watch = q;
        q->AddWait(0.5f);
        q->AddTask([&] { seen.push_back("after wait"); });
        q->Start();
    }
    EXPECT_FALSE(watch.expired()) << "its polling routine keeps it";
    Frame();
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"after wait"});
    Frame();
    EXPECT_TRUE(watch.expired()) << "freed once nothing needs it";
}

TEST_F(Queue, ADroppedQueueWaitsForItsCompletion) {
    std::vector<std::string> seen;
    TaskCondition::Completion done;
    std::weak_ptr<TaskQueue> watch;
    {
        auto q = TaskQueue::Create();
        watch = q;
        q->AddTaskCondition([&](TaskCondition& _task) { done = _task.Condition(); });
        q->AddTask([&] { seen.push_back("after"); });
        q->Start();
    }
    EXPECT_FALSE(watch.expired());
    done();
    EXPECT_EQ(seen, std::vector<std::string>{"after"});
    // The completion may still refer to the queue after its call, so it is cleared before the
    // queue can be expected to be gone.
    done = nullptr;
    EXPECT_TRUE(watch.expired());
}

TEST_F(Queue, AnActionMayDropTheLastReference) {
    std::vector<std::string> seen;
    auto q = TaskQueue::Create();
    // Captured by reference, so reset drops the test's only owner. The queue has to stay alive
    // through the rest of Start to reach the next step.
    q->AddTask([&] { q.reset(); });
    q->AddTask([&] { seen.push_back("still runs"); });
    q->Start();
    EXPECT_EQ(seen, std::vector<std::string>{"still runs"});
}

}  // namespace
}  // namespace Vesk::Tests
