/*
 * Keeps the list of fingers that are down and tells handlers when one touches or lifts. Sources
 * queue events with Push; RaiseFrameEvents takes the whole queue once per walk, updates the
 * fingers in arrival order and calls the handlers as it goes. Handlers may add or remove handlers
 * and inject events while they run, which the dispatch depth and the two event lists make
 * possible. All of it lives in one state object that a reset empties.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace Engine::Input {
namespace {

struct Handler {
    int id;
    bool down;  // down or up
    // Set instead of erasing at once, so a running dispatch keeps its place in the list.
    bool removed;
    FingerHandler run;
};

struct InputState {
    std::vector<Finger> fingers;
    std::vector<FingerEvent> pending;
    std::vector<FingerEvent> frameEvents;
    std::vector<Handler> handlers;
    std::function<bool(Vector2)> overInterface;
    int nextHandler = 1;  // never reused, not even after a reset: old ids stay harmless
    // How many Raise calls are nested right now; marked handlers are erased only when it is 0.
    int dispatchDepth = 0;
    bool deviceIgnored = false;
};

void ResetInput();

InputState& S() {
    static InputState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        state.fingers.reserve(16);
        state.pending.reserve(64);
        state.frameEvents.reserve(64);
        RegisterReset("Engine.Input", ResetInput);
    }
    return state;
}

void ResetInput() {
    InputState& s = S();
    s.fingers.clear();
    s.pending.clear();
    s.frameEvents.clear();
    s.handlers.clear();
    s.overInterface = nullptr;
    s.dispatchDepth = 0;
    s.deviceIgnored = false;
}

int Add(bool _down, FingerHandler _handler) {
    InputState& s = S();
    int id = s.nextHandler++;
    s.handlers.push_back({id, _down, false, std::move(_handler)});
    return id;
}

// Handlers added during a dispatch wait for the next event; removed ones are skipped.
void Raise(bool _down, const Finger& _finger) {
    InputState& s = S();
    ++s.dispatchDepth;
    // RemoveHandler does not shrink the list during a dispatch, so this count stays within it.
    const size_t count = s.handlers.size();
    for (size_t i = 0; i < count; ++i) {
        if (s.handlers[i].removed || s.handlers[i].down != _down)
            continue;
        // Copy: the handler may add handlers and move the list.
        FingerHandler run = s.handlers[i].run;
        run(_finger);
    }
    // Only the outermost dispatch erases: an inner one would shift entries under the outer loop's
    // index.
    if (--s.dispatchDepth == 0) {
        std::erase_if(s.handlers, [](const Handler& h) { return h.removed; });
    }
}

// The pointer goes stale as soon as a finger is added or erased, so don't keep it.
Finger* Find(int _id) {
    for (Finger& f : S().fingers) {
        if (f.id == _id)
            return &f;
    }
    return nullptr;
}

}  // namespace

int AddFingerDown(FingerHandler _handler) {
    return Add(true, std::move(_handler));
}
int AddFingerUp(FingerHandler _handler) {
    return Add(false, std::move(_handler));
}

// An unknown id does nothing. A handler removed during a dispatch that has not reached it yet no
// longer runs in that dispatch.
void RemoveHandler(int _id) {
    InputState& s = S();
    for (Handler& h : s.handlers) {
        if (h.id == _id)
            h.removed = true;
    }
    if (s.dispatchDepth == 0)
        std::erase_if(s.handlers, [](const Handler& h) { return h.removed; });
}

const std::vector<Finger>& Fingers() {
    return S().fingers;
}
const Finger* FindFinger(int _id) {
    return Find(_id);
}

void SetOverInterfaceQuery(std::function<bool(Vector2)> _query) {
    S().overInterface = std::move(_query);
}

void Push(const FingerEvent& _event) {
    // Injected events need the walk step too, so the first Push hooks it up if nobody has yet.
    Install();
    S().pending.push_back(_event);
}
void InjectDown(int _id, Vector2 _position) {
    Push({FingerEventKind::Down, _id, _position});
}
void InjectMove(int _id, Vector2 _position) {
    Push({FingerEventKind::Move, _id, _position});
}
void InjectUp(int _id, Vector2 _position) {
    Push({FingerEventKind::Up, _id, _position});
}

const std::vector<FingerEvent>& FrameEvents() {
    return S().frameEvents;
}
void SetDeviceInputIgnored(bool _ignored) {
    S().deviceIgnored = _ignored;
}
bool DeviceInputIgnored() {
    return S().deviceIgnored;
}

void Install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    World::Get().AddFrameWalkHook(kWalkOrder, RaiseFrameEvents);
    Host::AddEventHandler(HandleSdlEvent);
}

void RaiseFrameEvents() {
    InputState& s = S();
    // Deltas cover one frame: they restart at zero and the moves below add up. A finger at x 100
    // with moves to 104 and 109 ends with a delta of 9.
    for (Finger& f : s.fingers)
        f.delta = {};
    // Cleared before the swap, so pending comes back empty and both buffers keep their capacity.
    s.frameEvents.clear();
    s.frameEvents.swap(s.pending);  // handlers may inject: that waits for the next frame
    for (const FingerEvent& e : s.frameEvents) {
        // Looked up anew for each event, because a down or an up before it may have moved the
        // list.
        Finger* f = Find(e.id);
        switch (e.kind) {
            case FingerEventKind::Down: {
                if (f)
                    break;  // already down: a second down changes nothing
                Finger added;
                added.id = e.id;
                added.position = added.startPosition = e.position;
                added.downFrame = Time::FrameCount();
                added.startedOverInterface = s.overInterface && s.overInterface(e.position);
                // Listed before the handlers run, so they find the finger in Fingers(). They are
                // passed the local copy, which stays valid if the list changes.
                s.fingers.push_back(added);
                Raise(true, added);
                break;
            }
            case FingerEventKind::Move:
                if (!f)
                    break;
                // The delta needs the old position, so it comes before the assignment.
                f->delta += e.position - f->position;
                f->position = e.position;
                break;
            case FingerEventKind::Up: {
                if (!f)
                    break;
                f->delta += e.position - f->position;
                f->position = e.position;
                // Copied, then erased: up handlers get the final position and delta, while
                // Fingers() no longer holds the finger. A tap within one frame still raises both
                // down and up.
                Finger lifted = *f;
                s.fingers.erase(s.fingers.begin() + (f - s.fingers.data()));
                Raise(false, lifted);
                break;
            }
        }
    }
}

}  // namespace Engine::Input
