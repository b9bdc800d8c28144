#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/delegate.h"
#include "framework/tasks/tasks.h"

namespace Vesk {

// Runs steps strictly one after the other: plain actions, conditional tasks ended by their
// completions, predicate waits and timed waits (scaled game time). Build one with Create(),
// add steps, Start() it and drop it: its running step, its polling routine and the
// completions it handed out keep it alive as long as they need it.
class TaskQueue : public std::enable_shared_from_this<TaskQueue> {
  public:
    static std::shared_ptr<TaskQueue> Create();

    // Each adding operation restarts a queue that ran past its last step, so the new step
    // starts at once; otherwise the step waits its turn.
    void AddTask(std::function<void()> _task);
    void AddTaskCondition(std::function<void(TaskCondition&)> _task);
    void AddWait(float _duration);
    void AddWaitCondition(std::function<bool()> _isValid);

    // Starts the first step; called once per queue.
    void Start();
    // Starts the following step, or raises Ended when there is none. The steps call it.
    void Next();
    // Stops the current step without starting another and removes every step. A destroyed
    // queue is not reused.
    void Destroy();

    // Raised each time the queue runs past its last step.
    Multicast<> Ended;

    int CurrentTask() const { return currentTask; }
    int TaskCount() const { return static_cast<int>(tasks.size()); }
    bool Started() const { return started; }
    bool IsEnded() const { return ended; }
    bool IsDestroyed() const { return destroyed; }

    struct Key {
      private:
        friend class TaskQueue;
        Key() = default;
    };
    explicit TaskQueue(Key) {}

  private:
    void Append(std::shared_ptr<AbstractTask> _task);
    void AutoRestart();

    std::vector<std::shared_ptr<AbstractTask>> tasks;
    int currentTask = -1;
    bool started = false;
    bool ended = false;
    bool destroyed = false;
};

}  // namespace Vesk
