#pragma once

#include <functional>
#include <memory>

#include "engine/routines/routines.h"

namespace Vesk {

class TaskQueue;

// A step of a task queue. Tasks are made only by the queue's adding operations and keep a
// reference to their queue.
class Task {
  public:
    virtual ~Task() = default;
    bool InProgress() const { return inProgress; }

  protected:
    friend class TaskQueue;
    std::weak_ptr<TaskQueue> stack;
    bool inProgress = false;
    Engine::RoutineHandle routine;  // the polling routine of a wait
};

class AbstractTask : public Task, public std::enable_shared_from_this<AbstractTask> {
  public:
    virtual void Start() = 0;
    // Ends the step; with _startNext the queue moves on. Only a step in progress ends, so a
    // late or repeated completion never moves the queue past a later step.
    virtual void End(bool _startNext);
};

// A plain action: runs and ends in the same call.
class TaskDefault : public AbstractTask {
  public:
    explicit TaskDefault(std::function<void()> _task) : task(std::move(_task)) {}
    void Start() override;

  private:
    std::function<void()> task;
};

// An action that ends when every completion it asked for has been called.
class TaskCondition : public AbstractTask {
  public:
    using Completion = std::function<void()>;
    explicit TaskCondition(std::function<void(TaskCondition&)> _task) : task(std::move(_task)) {}
    void Start() override;

    // One more completion to wait for; calling the returned one counts it done. The returned
    // completion keeps the queue alive until it is called or dropped.
    Completion Condition();
    // The same, calling _callback first.
    Completion Condition(std::function<void()> _callback);
    // Ends the task now if no completion is awaited (for an action that asked for none).
    void CheckCondition();
    int ConditionToValid() const { return conditionToValid; }

  private:
    void Complete();
    std::function<void(TaskCondition&)> task;
    int conditionToValid = 0;
};

// Ends on the first check (at once, then once per frame) where the predicate is true.
class WaitCondition : public AbstractTask {
  public:
    explicit WaitCondition(std::function<bool()> _isValid) : isValid(std::move(_isValid)) {}
    void Start() override;

  private:
    static Engine::Routine Poll(std::shared_ptr<TaskQueue> _queue,
                                std::shared_ptr<WaitCondition> _task);
    std::function<bool()> isValid;
};

// Ends on the first check (at once, then once per frame) where the engine's scaled game time
// has moved duration seconds past the start.
class WaitTime : public AbstractTask {
  public:
    explicit WaitTime(float _duration) : duration(_duration) {}
    void Start() override;

  private:
    static Engine::Routine Poll(std::shared_ptr<TaskQueue> _queue, std::shared_ptr<WaitTime> _task);
    bool Elapsed() const;
    float duration = 0.0f;
    double startTime = 0.0;
};

}  // namespace Vesk
