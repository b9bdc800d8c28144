/*
 * Keeps the steps in a list with an index to the current one, and moves on when a step's End calls
 * back into Next. Adding a step stores it and restarts the queue if it had run out. Finished steps
 * stay in the list, so the index keeps growing until Destroy clears it.
 */
#include "framework/tasks/task_queue.h"

#include "engine/log/log.h"

namespace Vesk {

std::shared_ptr<TaskQueue> TaskQueue::Create() {
    return std::make_shared<TaskQueue>(Key{});
}

void TaskQueue::Append(std::shared_ptr<AbstractTask> _task) {
    // The link back is weak because the queue owns its steps; a strong one would form a cycle.
    _task->stack = weak_from_this();
    tasks.push_back(std::move(_task));
    AutoRestart();
}

void TaskQueue::AddTask(std::function<void()> _task) {
    Append(std::make_shared<TaskDefault>(std::move(_task)));
}

void TaskQueue::AddTaskCondition(std::function<void(TaskCondition&)> _task) {
    Append(std::make_shared<TaskCondition>(std::move(_task)));
}

void TaskQueue::AddWait(float _duration) {
    Append(std::make_shared<WaitTime>(_duration));
}

void TaskQueue::AddWaitCondition(std::function<bool()> _isValid) {
    Append(std::make_shared<WaitCondition>(std::move(_isValid)));
}

void TaskQueue::AutoRestart() {
    if (started && ended) {
        ended = false;
        Next();
    }
}

void TaskQueue::Start() {
    if (started) {
        // A second start would run two steps at once.
        Engine::Log::Warning("TaskQueue.Start was called on a queue that has already started");
        return;
    }
    started = true;
    Next();
}

void TaskQueue::Next() {
    if (destroyed)
        return;
    // A step may drop the last outside reference to the queue while it runs.
    auto self = shared_from_this();
    // After the last step the index stays on it. With two finished steps it is 1, so a third one
    // appended is found at index 2.
    int i = currentTask + 1;
    if (i < static_cast<int>(tasks.size())) {
        currentTask = i;
        // The local reference keeps the step alive if its action calls Destroy, which clears the
        // list.
        std::shared_ptr<AbstractTask> task = tasks[i];
        // A plain action ends inside this call and enters Next again, so consecutive plain actions
        // nest on the call stack.
        task->Start();
    } else {
        Ended.Invoke();
        ended = true;
    }
}

void TaskQueue::Destroy() {
    auto self = shared_from_this();
    if (currentTask >= 0 && currentTask < static_cast<int>(tasks.size())) {
        std::shared_ptr<AbstractTask> task = tasks[currentTask];
        // Ending with false clears the step's progress flag, so a completion called later does
        // nothing.
        if (task->InProgress())
            task->End(false);
    }
    tasks.clear();
    destroyed = true;
}

}  // namespace Vesk
