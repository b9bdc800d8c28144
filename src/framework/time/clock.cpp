/*
 * Accumulates scaled time from the steps its source raises, and can fade its scale with a routine.
 * The constructor subscribes to the chosen steps and the destructor undoes this, so the source
 * must outlive the clock.
 */
#include "framework/time/clock.h"

#include <algorithm>

#include "framework/time/vesk_time.h"

namespace Vesk {

Clock::Clock(VeskTime* _source, float _timeScale, bool _onUpdate, bool _onFixedUpdate)
    : source(_source), onUpdate(_onUpdate), onFixedUpdate(_onFixedUpdate), timeScale(_timeScale) {
    if (!source)
        return;
    if (onUpdate) {
        source->OnUpdateClock.Add(Delegate<float>::Bind(this, &Clock::AdvanceFrame));
    }
    if (onFixedUpdate) {
        source->OnFixedUpdateClock.Add(Delegate<float>::Bind(this, &Clock::AdvanceFixed));
    }
}

Clock::~Clock() {
    // The fade routine holds a plain pointer to this clock, so it must stop before the clock goes
    // away.
    Engine::Routines::Stop(fade);
    if (!source)
        return;
    source->OnUpdateClock.Remove(Delegate<float>::Bind(this, &Clock::AdvanceFrame));
    source->OnFixedUpdateClock.Remove(Delegate<float>::Bind(this, &Clock::AdvanceFixed));
}

void Clock::AdvanceFrame(float _duration) {
    // The scale applies to this step alone; changing it later does not alter time already
    // accumulated.
    delta = timeScale * _duration;
    current += delta;
}

void Clock::AdvanceFixed(float _duration) {
    deltaFixed = timeScale * _duration;
    currentFixed += deltaFixed;
}

void Clock::TimeScaleFadeTo(float _value, float _duration) {
    Engine::Routines::Stop(fade);
    // The current scale is read here, so a fade that interrupts another continues from the value
    // reached.
    fade = Engine::Routines::Start(Fade(this, timeScale, _value, _duration));
}

Engine::Routine Clock::Fade(Clock* _clock, float _from, float _to, float _duration) {
    float t = 0.0f;
    for (;;) {
        // Tested before the advance, so a fade leaves after a step that wrote full progress. With
        // a duration of 1 and frames of 0.25 the progress runs 0.25, 0.5, 0.75, 1, then 1 once
        // more before the exit. A negative duration exits at once and leaves the scale unchanged.
        if (t > _duration)
            co_return;
        t += VeskTime::Delta();
        // A zero duration jumps to the target instead of dividing zero by zero.
        float progress = _duration > 0.0f ? std::clamp(t / _duration, 0.0f, 1.0f) : 1.0f;
        _clock->timeScale = _from + (_to - _from) * progress;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Vesk
