#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace Engine {

class Node;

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
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    // Defined by the routine module.
    struct promise_type;

    explicit Routine(Handle _handle) : m_handle(_handle) {}
    Routine(Routine&& _other) noexcept : m_handle(_other.m_handle) { _other.m_handle = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

private:
    Handle m_handle;
};

// Awaitables.
struct NextFrame {};                  // resume in the next frame's routine pass
struct Seconds { float seconds; };    // scaled game time
struct RealSeconds { float seconds; };  // real time, unaffected by the time scale

// A handle to a running routine; zero is "none".
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace Routines {
// Starts a routine; its first step runs before this returns. With an owner, the routine stops
// when the owner node is destroyed (or becomes inactive, when _stopWhenInactive).
RoutineHandle Start(Routine _routine, Node* _owner = nullptr);
void Stop(RoutineHandle& _handle);  // stops and clears the handle; a dead handle is fine
bool IsRunning(RoutineHandle _handle);
void StopAllOwnedBy(Node* _owner);
// A delayed call: one-line routine.
RoutineHandle Delay(float _seconds, std::function<void()> _call, bool _realTime = false,
                    Node* _owner = nullptr);
int RunningCount();
}  // namespace Routines

}  // namespace Engine
