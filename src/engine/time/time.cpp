/*
 * Holds one set of clocks that the host moves forward and the rest of the program reads.
 * BeginFrame advances scaled and real time; BeginPhysicsStep advances fixed time and makes Delta
 * and Now answer with fixed values until EndPhysicsStep.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/reset.h"

namespace Engine::Time {
namespace {

struct Clocks {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double now = 0.0;
    double realNow = 0.0;
    double fixedNow = 0.0;
    float scale = 1.0f;
    long frames = 0;
    bool inPhysics = false;
};

// The reset callback is registered on first use, and only once.
Clocks& State() {
    static Clocks clocks;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Time", [] { clocks = Clocks(); });
    }
    return clocks;
}

}  // namespace

float Delta() { return State().inPhysics ? kFixedDelta : State().delta; }
float UnscaledDelta() { return State().unscaledDelta; }
double Now() { return State().inPhysics ? State().fixedNow : State().now; }
double RealNow() { return State().realNow; }
double FixedNow() { return State().fixedNow; }
float TimeScale() { return State().scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void SetTimeScale(float _scale) { State().scale = std::max(0.0f, _scale); }
long FrameCount() { return State().frames; }
bool InPhysicsStep() { return State().inPhysics; }

void BeginFrame(float _realDelta) {
    Clocks& c = State();
    c.unscaledDelta = _realDelta;
    // At scale 0.5 a real delta of 0.016 moves now by 0.008 and realNow by 0.016.
    c.delta = _realDelta * c.scale;
    c.now += c.delta;
    c.realNow += _realDelta;
    ++c.frames;
}

void BeginPhysicsStep() {
    Clocks& c = State();
    c.inPhysics = true;
    c.fixedNow += kFixedDelta;
}

void EndPhysicsStep() { State().inPhysics = false; }

void Reset() { State() = Clocks{}; }

}  // namespace Engine::Time
