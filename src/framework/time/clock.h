#pragma once

#include "engine/routines/routines.h"

namespace Vesk {

class VeskTime;

// A secondary clock at its own time scale, advanced by VeskTime's steps.
class Clock {
  public:
    Clock(VeskTime* _source, float _timeScale, bool _onUpdate, bool _onFixedUpdate);
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float _timeScale) { timeScale = _timeScale; }
    float Current() const { return current; }
    float Delta() const { return delta; }
    float CurrentFixed() const { return currentFixed; }
    float DeltaFixed() const { return deltaFixed; }

    // Stops a running fade and fades the time scale from where it is to _value over _duration
    // seconds of game frame time. The first step runs now.
    void TimeScaleFadeTo(float _value, float _duration);
    bool IsFading() const { return Engine::Routines::IsRunning(fade); }

    void AdvanceFrame(float _duration);
    void AdvanceFixed(float _duration);

  private:
    static Engine::Routine Fade(Clock* _clock, float _from, float _to, float _duration);

    VeskTime* source = nullptr;
    bool onUpdate = true;
    bool onFixedUpdate = true;
    float timeScale = 1.0f;
    float current = 0.0f;
    float delta = 0.0f;
    float currentFixed = 0.0f;
    float deltaFixed = 0.0f;
    Engine::RoutineHandle fade;
};

}  // namespace Vesk
