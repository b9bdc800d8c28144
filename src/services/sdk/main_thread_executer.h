#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/execution_order.h"

namespace Vantor {

// Hands work from other threads to the main thread. Producers append under a lock; each
// frame the hidden persistent node's step takes every pending action out under the lock and
// runs them outside it, in arrival order (an action queued while they run waits a frame).
class MainThreadExecuter : public Engine::Component {
  public:
    static constexpr std::string_view kNodeName = "__VantorMainThreadExecuter";

    // Creates the node once; later calls do nothing.
    static void Start();
    static bool Started();
    // Any thread.
    static void Enqueue(std::function<void()> _action);
    static int PendingCount();
    // Forgets every pending action.
    static void Clear();
    // Runs what is pending now (the node's frame step; the main thread only).
    static void RunPending();

    int ExecutionOrder() const override { return Vesk::ExecutionOrder::kSingleton; }
    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnFrame() override { RunPending(); }
};

}  // namespace Vantor
