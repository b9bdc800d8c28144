/*
 * Implements the steps a task queue runs. Start marks a step as in progress and runs its action or
 * starts a polling routine; End clears the mark, stops the routine and asks the queue for the next
 * step. Conditional tasks reach End through a counter of awaited completions, waits through a
 * check made once per frame.
 */
#include "framework/tasks/tasks.h"

#include "engine/time/time.h"
#include "framework/tasks/task_queue.h"

namespace Vesk {
namespace {

// Float frame steps summed in doubles land a hair short of the exact total.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void AbstractTask::End(bool _startNext) {
    if (!inProgress)
        return;
    // Cleared before Next runs, so a nested or repeated End for this step returns at the top.
    inProgress = false;
    Engine::Routines::Stop(routine);
    if (!_startNext)
        return;
    if (auto queue = stack.lock())
        queue->Next();
}

void TaskDefault::Start() {
    auto self = shared_from_this();
    inProgress = true;
    if (task)
        task();
    End(true);
}

void TaskCondition::Start() {
    auto self = shared_from_this();
    inProgress = true;
    if (task)
        task(*this);
}

TaskCondition::Completion TaskCondition::Condition() {
    return Condition(nullptr);
}

TaskCondition::Completion TaskCondition::Condition(std::function<void()> _callback) {
    // Counted when the completion is requested, so an action should request all of them before
    // calling one. Requesting A and calling it at once takes the count from 1 to 0 and ends the
    // step, and a B requested afterwards is no longer waited for.
    ++conditionToValid;
    std::shared_ptr<TaskQueue> queue = stack.lock();
    auto self = std::static_pointer_cast<TaskCondition>(shared_from_this());
    // The strong queue reference is needed because the step itself holds a weak one; without it
    // the queue could be gone when the completion arrives.
    return [queue, self, callback = std::move(_callback)] {
        if (callback)
            callback();
        self->Complete();
    };
}

void TaskCondition::Complete() {
    --conditionToValid;
    if (conditionToValid <= 0)
        End(true);
}

void TaskCondition::CheckCondition() {
    if (conditionToValid <= 0)
        End(true);
}

void WaitCondition::Start() {
    auto self = std::static_pointer_cast<WaitCondition>(shared_from_this());
    inProgress = true;
    Engine::RoutineHandle handle = Engine::Routines::Start(Poll(stack.lock(), self));
    // A predicate already true ended the step inside Start; its routine is finished then.
    if (inProgress)
        routine = handle;
}

// The shared pointers are parameters so that they live in the coroutine's frame, keeping queue and
// step alive between frames.
Engine::Routine WaitCondition::Poll([[maybe_unused]] std::shared_ptr<TaskQueue> _queue,
                                    std::shared_ptr<WaitCondition> _task) {
    for (;;) {
        if (!_task->inProgress)
            co_return;
        // An empty predicate counts as true and ends the step on the first check.
        if (!_task->isValid || _task->isValid()) {
            _task->End(true);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void WaitTime::Start() {
    auto self = std::static_pointer_cast<WaitTime>(shared_from_this());
    inProgress = true;
    // Set before the routine starts, since the first check may run inside Start and reads it.
    startTime = Engine::Time::Now();
    Engine::RoutineHandle handle = Engine::Routines::Start(Poll(stack.lock(), self));
    if (inProgress)
        routine = handle;
}

bool WaitTime::Elapsed() const {
    // With a start of 10.0 and a duration of 0.5, a time of 10.4999995 already counts as elapsed
    // instead of costing another frame. A duration of zero passes on the first check.
    return Engine::Time::Now() + kTimeEpsilon >= startTime + static_cast<double>(duration);
}

Engine::Routine WaitTime::Poll([[maybe_unused]] std::shared_ptr<TaskQueue> _queue,
                               std::shared_ptr<WaitTime> _task) {
    for (;;) {
        if (!_task->inProgress)
            co_return;
        if (_task->Elapsed()) {
            _task->End(true);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Vesk
