#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/object.h"

namespace Engine {

class Node;

// Awaitables of a routine.
struct NextFrame {};  // resume in the next frame's routine pass
struct Seconds {      // scaled game time
    float seconds = 0.0f;
};
struct RealSeconds {  // real time, unaffected by the time scale
    float seconds = 0.0f;
};

// A routine is a C++20 coroutine returning Routine:
//
//     Engine::Routine Blink(Engine::Ref<Eye> _eye, float _every) {
//         for (;;) {
//             co_await Engine::RealSeconds{_every};
//             if (!_eye) co_return;
//             _eye->Close();
//         }
//     }
//     Engine::Routines::Start(Blink(eye, 2.0f), ownerNode);
//
// Its first step runs inside Start(); it resumes in the routine pass of later frames. Pass what
// it needs as parameters: a lambda's captures die at the first suspension.
class Routine {
  public:
    enum class WaitKind : uint8_t { None, NextFrame, Scaled, Real };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        long waitFrame = 0;    // the frame in which it suspended
        double waitUntil = 0;  // for timed waits, on the clock of the wait

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Start() runs the first step; the frame is kept after the end until it is reclaimed.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(NextFrame) {
            Suspend(WaitKind::NextFrame, 0.0);
            return {};
        }
        std::suspend_always await_transform(Seconds _wait);
        std::suspend_always await_transform(RealSeconds _wait);

      private:
        void Suspend(WaitKind _kind, double _until);
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle _handle) : m_handle(_handle) {}
    Routine(Routine&& _other) noexcept : m_handle(_other.m_handle) { _other.m_handle = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    // A routine that was never started is freed here.
    ~Routine() {
        if (m_handle)
            m_handle.destroy();
    }
    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

  private:
    Handle m_handle;
};

// A handle to a running routine; zero is "none".
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The per-frame routine pass (the host's Routines stage). Finished and stopped routines stop
// at once and their frames are freed at the end of the frame, never while they run.
namespace Routines {
// Starts a routine; its first step runs before this returns. With an owner, the routine stops
// when the owner node is destroyed (it is not resumed once destruction has been requested).
RoutineHandle Start(Routine _routine, Ref<Node> _owner = {});
// Stops and clears the handle; a stale or empty handle is fine.
void Stop(RoutineHandle& _handle);
bool IsRunning(RoutineHandle _handle);
void StopAllOwnedBy(Ref<Node> _owner);
// Stops every routine and frees its frame at once (the host's shutdown).
void StopAll();
// A delayed call: a one-line routine that waits, then calls. _seconds <= 0 waits one frame.
RoutineHandle Delay(float _seconds, std::function<void()> _call, bool _realTime = false,
                    Ref<Node> _owner = {});
// Calls _call every _interval seconds (the first call after one interval) until stopped.
RoutineHandle Every(float _interval, std::function<void()> _call, bool _realTime = false,
                    Ref<Node> _owner = {});
// Routines that have neither finished nor been stopped.
int RunningCount();
// Routine frames not yet freed (finished ones wait for the end of the frame).
int FrameCount();

// Host side (registered with the host on first use).
void RunPass();
void ReclaimFinished();
}  // namespace Routines

}  // namespace Engine
