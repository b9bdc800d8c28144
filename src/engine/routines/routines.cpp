/*
 * Keeps started coroutines in one table and resumes them as their waits end. Start takes over the
 * coroutine frame and runs its first step, each co_await records its wait in the promise, and
 * RunPass resumes the entries that are due. Stopping or finishing only marks an entry dead;
 * ReclaimFinished later removes it and destroys its frame, so it must not be called from inside a
 * running routine.
 */
#include "engine/routines/routines.h"

#include <algorithm>
#include <vector>

#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

// Float frame steps summed in doubles land a hair short of the exact total; a wait of one
// second at 1/60 s frames still ends on the sixtieth frame.
constexpr double kTimeEpsilon = 1e-6;

struct Entry {
    uint32_t id = 0;
    Routine::Handle handle;
    Ref<Node> owner;
    // Tells a routine that never had an owner from one whose owner is gone.
    bool hasOwner = false;
    bool dead = false;  // finished or stopped: never resumed again
};

struct State {
    // Sorted by id: ids only grow and entries are appended.
    std::vector<Entry> entries;
    // Starts at 1 because id 0 means an empty handle.
    uint32_t nextId = 1;
    bool inReclaim = false;
};

void ResetState();

State& S() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Routines", ResetState);
    }
    return state;
}

// Binary search, so entries must stay sorted by id. The pointer is good only until the table next
// grows or shrinks.
Entry* Find(uint32_t _id) {
    auto& entries = S().entries;
    auto it = std::lower_bound(entries.begin(), entries.end(), _id,
                               [](const Entry& e, uint32_t id) { return e.id < id; });
    if (it == entries.end() || it->id != _id)
        return nullptr;
    return &*it;
}

bool OwnerGone(const Entry& _e) {
    if (!_e.hasOwner)
        return false;
    Node* owner = _e.owner.Get();
    return owner == nullptr || owner->IsDestroying();
}

// Runs one step of the routine with this id; the entry may move while it runs.
void Step(uint32_t _id) {
    Entry* e = Find(_id);
    if (!e || e->dead)
        return;
    // Copied out because the resumed code may start routines, and growing the vector would
    // invalidate e; hence the second Find below.
    Routine::Handle h = e->handle;
    h.promise().wait = Routine::WaitKind::None;
    h.resume();
    e = Find(_id);
    if (e && h.done())
        e->dead = true;
}

// A wait is never over in the frame that made it: Seconds{0} awaited in frame 7 has its deadline
// met at once but resumes in frame 8 at the earliest.
bool Due(const Routine::promise_type& _p, long _frame) {
    if (_p.waitFrame >= _frame)
        return false;  // suspended during this frame
    switch (_p.wait) {
        case Routine::WaitKind::NextFrame:
            return true;
        case Routine::WaitKind::Scaled:
            return Time::Now() + kTimeEpsilon >= _p.waitUntil;
        case Routine::WaitKind::Real:
            return Time::RealNow() + kTimeEpsilon >= _p.waitUntil;
        case Routine::WaitKind::None:
            return false;
    }
    return false;
}

// Callers take the entries out of the table first, so destructors that call back in cannot find a
// frame being destroyed.
void DestroyFrames(std::vector<Routine::Handle>& _frames) {
    // Destroying a frame runs its locals' destructors, which may start or stop routines.
    for (Routine::Handle h : _frames)
        h.destroy();
    _frames.clear();
}

void ResetState() {
    State& s = S();
    std::vector<Routine::Handle> frames;
    for (Entry& e : s.entries)
        frames.push_back(e.handle);
    s.entries.clear();
    s.nextId = 1;
    DestroyFrames(frames);
    s.entries.clear();
}

Routine DelayedCall(float _seconds, std::function<void()> _call, bool _realTime) {
    if (_realTime) {
        co_await RealSeconds{_seconds};
    } else {
        co_await Seconds{_seconds};
    }
    if (_call)
        _call();
}

// Each wait counts from the frame that resumed the loop, so lateness is not made up: from time 0,
// an interval of 0.05 s with 0.04 s frames calls at 0.08 and 0.16.
Routine PeriodicCall(float _interval, std::function<void()> _call, bool _realTime) {
    for (;;) {
        if (_realTime) {
            co_await RealSeconds{_interval};
        } else {
            co_await Seconds{_interval};
        }
        if (_call)
            _call();
    }
}

}  // namespace

void Routine::promise_type::Suspend(WaitKind _kind, double _until) {
    wait = _kind;
    waitFrame = Time::FrameCount();
    waitUntil = _until;
}

// The deadline is fixed here on the scaled clock: a 2 s wait begun at 3.0 is due at 5.0.
std::suspend_always Routine::promise_type::await_transform(Seconds _wait) {
    Suspend(WaitKind::Scaled, Time::Now() + _wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds _wait) {
    Suspend(WaitKind::Real, Time::RealNow() + _wait.seconds);
    return {};
}

namespace Routines {

RoutineHandle Start(Routine _routine, Ref<Node> _owner) {
    State& s = S();
    Entry e;
    e.id = s.nextId++;
    // From here the table owns the frame, and the destructor of _routine has nothing left to free.
    e.handle = _routine.Release();
    e.owner = _owner;
    e.hasOwner = !_owner.IsNone();
    if (!e.handle)
        return {};
    const uint32_t id = e.id;
    const bool ownerGone = OwnerGone(e);
    s.entries.push_back(e);
    // The entry is stored even so, already dead, so that ReclaimFinished frees the frame without
    // its body ever running.
    if (ownerGone) {
        s.entries.back().dead = true;
        return {};
    }
    Step(id);
    return RoutineHandle{id};
}

// Only marks the entry, so a routine may stop itself: it runs on to its next suspension and is not
// resumed after that.
void Stop(RoutineHandle& _handle) {
    if (Entry* e = Find(_handle.id))
        e->dead = true;
    _handle = {};
}

bool IsRunning(RoutineHandle _handle) {
    const Entry* e = Find(_handle.id);
    return e && !e->dead && !OwnerGone(*e);
}

void StopAll() {
    ResetState();
}

void StopAllOwnedBy(Ref<Node> _owner) {
    if (_owner.IsNone())
        return;
    for (Entry& e : S().entries) {
        if (e.hasOwner && e.owner == _owner)
            e.dead = true;
    }
}

RoutineHandle Delay(float _seconds, std::function<void()> _call, bool _realTime, Ref<Node> _owner) {
    return Start(DelayedCall(_seconds, std::move(_call), _realTime), _owner);
}

RoutineHandle Every(float _interval, std::function<void()> _call, bool _realTime,
                    Ref<Node> _owner) {
    return Start(PeriodicCall(_interval, std::move(_call), _realTime), _owner);
}

int RunningCount() {
    int n = 0;
    for (const Entry& e : S().entries) {
        if (!e.dead && !OwnerGone(e))
            ++n;
    }
    return n;
}

int FrameCount() {
    return static_cast<int>(S().entries.size());
}

void RunPass() {
    State& s = S();
    const long frame = Time::FrameCount();
    // Routines started during the pass already ran their first step; they wait for later frames.
    const uint32_t lastId = s.nextId;
    // Indexes and rereads the size on each turn, because Step can append entries and move the
    // vector. The id bound leaves out those newcomers.
    for (size_t i = 0; i < s.entries.size() && s.entries[i].id < lastId; ++i) {
        Entry& e = s.entries[i];
        if (e.dead)
            continue;
        if (OwnerGone(e)) {
            e.dead = true;
            continue;
        }
        if (!Due(e.handle.promise(), frame))
            continue;
        Step(e.id);
    }
}

void ReclaimFinished() {
    State& s = S();
    // A destructor run by DestroyFrames may call back into this function; the nested call returns
    // at once.
    if (s.inReclaim)
        return;
    s.inReclaim = true;
    std::vector<Routine::Handle> frames;
    for (Entry& e : s.entries) {
        if (!e.dead && OwnerGone(e))
            e.dead = true;
        if (e.dead)
            frames.push_back(e.handle);
    }
    // Erasing keeps the order of the survivors, which Find relies on, and comes before the frames
    // are destroyed because their destructors may change the table.
    std::erase_if(s.entries, [](const Entry& e) { return e.dead; });
    DestroyFrames(frames);
    s.inReclaim = false;
}

}  // namespace Routines
}  // namespace Engine
