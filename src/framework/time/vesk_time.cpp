/*
 * Advances the frame and physics counters from the engine's steps and passes each duration on to
 * the named clocks. The numbers sit in one static struct, so the static getters work without an
 * instance, while the clocks belong to the instance. Each step updates the counters first and
 * raises its event last.
 */
#include "framework/time/vesk_time.h"

#include "engine/core/reset.h"
#include "engine/time/time.h"
#include "framework/time/clock.h"

namespace Vesk {
namespace {

struct Counters {
    // Starts at -1 so that the first creation brings it to 0.
    int frame = -1;
    int frameFixed = -1;
    float current = 0.0f;
    float delta = 0.0f;
    float currentFixed = 0.0f;
    float deltaFixed = 0.0f;
};

Counters& C() {
    static Counters counters;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Vesk.VeskTime", [] { C() = Counters{}; });
    }
    return counters;
}

// With _on 1 and _each 3, frame 1 gives 3 % 3 = 0 and frame 4 gives 6 % 3 = 0, while frame 2 gives
// 4 % 3 = 1. Zero is handled apart because it cannot be a divisor.
bool Skip(int _frame, int _on, int _each) {
    if (_each == 0)
        return _frame == _on;
    return (_each + _frame - _on) % _each == 0;
}

}  // namespace

VeskTime::VeskTime() = default;
// Defined here because destroying the map needs the full Clock type. The map is declared after the
// two events and so is destroyed before them, which lets each clock still unsubscribe.
VeskTime::~VeskTime() = default;

void VeskTime::OnCreate() {
    Singleton<VeskTime>::OnCreate();
    Counters& c = C();
    ++c.frame;
    ++c.frameFixed;
}

void VeskTime::OnFrame() {
    Counters& c = C();
    ++c.frame;
    c.delta = Engine::Time::Delta();
    c.current += c.delta;
    // Raised after the counters change, so a listener that calls Current() or Delta() sees this
    // frame's values.
    OnUpdateClock.Invoke(c.delta);
}

void VeskTime::OnPhysicsStep() {
    Counters& c = C();
    ++c.frameFixed;
    c.deltaFixed = Engine::Time::kFixedDelta;
    c.currentFixed += c.deltaFixed;
    OnFixedUpdateClock.Invoke(c.deltaFixed);
}

int VeskTime::Frame() {
    return C().frame;
}
int VeskTime::FrameFixed() {
    return C().frameFixed;
}
float VeskTime::Current() {
    return C().current;
}
float VeskTime::Delta() {
    return C().delta;
}
float VeskTime::CurrentFixed() {
    return C().currentFixed;
}
float VeskTime::DeltaFixed() {
    return C().deltaFixed;
}

bool VeskTime::FrameSkip(int _on, int _each) {
    return Skip(C().frame, _on, _each);
}
bool VeskTime::FrameSkipFixed(int _on, int _each) {
    return Skip(C().frameFixed, _on, _each);
}

Clock* VeskTime::GetClock(const std::string& _name) {
    VeskTime* time = instance();
    if (!time)
        return nullptr;
    auto it = time->clocks.find(_name);
    if (it != time->clocks.end())
        return it->second.get();
    // A new clock starts at zero, whatever the game time is. The map owns it, so the returned
    // pointer stays valid while this VeskTime lives and must not be deleted by the caller.
    auto clock = std::make_unique<Clock>(time, 1.0f, true, true);
    Clock* raw = clock.get();
    time->clocks.emplace(_name, std::move(clock));
    return raw;
}

}  // namespace Vesk
