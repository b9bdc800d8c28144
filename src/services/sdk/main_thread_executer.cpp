/*
 * Collects actions from any thread in one locked queue and runs them from a persistent node's
 * frame step. Enqueue only appends; RunPending takes the whole batch. Actions queued before Start
 * wait until the node steps or RunPending is called directly. An engine reset drops both the
 * actions and the node reference.
 */
#include "services/sdk/main_thread_executer.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"

namespace Vantor {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    Engine::Ref<Engine::Node> node;
};

Queue& Q() {
    static Queue queue;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::MainThreadExecuter", [] {
            MainThreadExecuter::Clear();
            Q().node.Reset();
        });
        return true;
    }();
    (void)registered;
    return queue;
}

}  // namespace

void MainThreadExecuter::Start() {
    Queue& q = Q();
    // A node that is being destroyed counts as absent, so a new one is made.
    if (Engine::Node* node = q.node.Get(); node && !node->IsDestroying())
        return;
    Engine::Node* node = Engine::Node::Create(std::string(kNodeName));
    node->SetSurvivesSceneChanges();
    node->AddComponent<MainThreadExecuter>();
    q.node = Engine::Ref<Engine::Node>(node);
}

bool MainThreadExecuter::Started() {
    Engine::Node* node = Q().node.Get();
    return node && !node->IsDestroying();
}

void MainThreadExecuter::Enqueue(std::function<void()> _action) {
    // Calling an empty std::function throws, so none may enter the queue.
    if (!_action)
        return;
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.pending.push_back(std::move(_action));
}

int MainThreadExecuter::PendingCount() {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    return static_cast<int>(q.pending.size());
}

void MainThreadExecuter::Clear() {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.pending.clear();
}

void MainThreadExecuter::RunPending() {
    std::vector<std::function<void()>> actions;
    {
        Queue& q = Q();
        std::lock_guard<std::mutex> lock(q.mutex);
        // The swap empties the queue while the lock is held. Running the actions under it would
        // deadlock as soon as one called Enqueue, because std::mutex is not recursive.
        actions.swap(q.pending);
    }
    for (auto& action : actions)
        action();
}

}  // namespace Vantor
