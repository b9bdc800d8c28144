/*
 * Holds a gate that lets one click through at a time, and answers whether a pointer is over the
 * interface. Click() closes the gate and hands its action a callback that reopens it. Frame
 * numbers tell whether the gate was closed again in the meantime.
 */
#include "framework/device/event_system_manager.h"

#include "engine/core/reset.h"
#include "engine/routines/routines.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_router.h"

namespace Vesk {
namespace {

struct GateState {
    bool clickEnabled = true;
    long clickDisabledChangeFrame = 0;        // frame of the latest closing
    long clickDisabledChangeFrameBuffer = 0;  // closing frame of the click in progress
};

GateState& S() {
    static GateState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Vesk.EventSystemManager", [] { state = GateState(); });
    }
    return state;
}

}  // namespace

void EventSystemManager::Click(std::function<void(std::function<void()>)> _action,
                               float _waitTime) {
    if (!S().clickEnabled)
        return;
    DisableClick();
    // Remembers this click's own closing frame, which ReEnableClick() compares with the latest
    // one.
    S().clickDisabledChangeFrameBuffer = S().clickDisabledChangeFrame;
    if (!_action)
        return;
    std::function<void()> reEnable = [] { ReEnableClick(); };
    // The gate is already closed during the wait, so further clicks are ignored until the delayed
    // action reopens it.
    if (_waitTime > 0.0f) {
        Engine::Routines::Delay(_waitTime, [_action, reEnable] { _action(reEnable); });
    } else {
        _action(reEnable);
    }
}

bool EventSystemManager::ClickEnabled() {
    return S().clickEnabled;
}

void EventSystemManager::EnableClick() {
    S().clickEnabled = true;
}

void EventSystemManager::DisableClick() {
    S().clickEnabled = false;
    S().clickDisabledChangeFrame = Engine::Time::FrameCount();
}

void EventSystemManager::ReEnableClick() {
    // A click in frame 100 sets both numbers to 100. If DisableClick() runs in frame 130 the
    // latest becomes 130, so the click's callback leaves the gate closed for whoever closed it
    // last.
    if (S().clickDisabledChangeFrame == S().clickDisabledChangeFrameBuffer)
        EnableClick();
}

bool EventSystemManager::ClickEnabledBuffer() {
    // Lets code running later in the closing frame still treat the click as allowed; from the next
    // frame on only the gate itself counts.
    return S().clickEnabled || S().clickDisabledChangeFrame == Engine::Time::FrameCount();
}

bool EventSystemManager::IsPointerOverElement() {
    return IsPointerOverElement(0);
}

bool EventSystemManager::IsPointerOverElement(int _pointerId) {
    return Engine::PointerRouter::IsPointerOverInterface(_pointerId);
}

}  // namespace Vesk
