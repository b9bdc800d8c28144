#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "framework/time/clock.h"
#include "framework/time/vesk_time.h"

namespace Vesk {

// A state stamped with the clock time at which it was taken. TSnapshot is the concrete class.
template <class TSnapshot>
class Snapshot {
  public:
    float Time = 0.0f;

    virtual ~Snapshot() = default;

    // Where _t lies from _from to _to, 0 to 1. Two snapshots taken at one time have no span
    // between them: the later one stands (1), instead of 0 / 0.
    static float FromToPercent(const TSnapshot& _from, const TSnapshot& _to, float _t) {
        float span = _to.Time - _from.Time;
        if (!(std::fabs(span) > 0.0f))
            return 1.0f;
        float p = (_t - _from.Time) / span;
        return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
    }

    // The state between this (earlier) snapshot and _to at clock time _t.
    virtual TSnapshot LerpTo(const TSnapshot& _to, float _t) const = 0;
    // The state between _from (earlier) and this (later) snapshot at clock time _t.
    virtual TSnapshot LerpFrom(const TSnapshot& _from, float _t) const = 0;
};

// Records an object's state as time-stamped snapshots on a named game clock and plays it back
// by interpolating around the clock's present time (backwards when the clock runs backwards).
// Subclasses say what a snapshot holds (Record) and how it is applied (Play).
template <class TSnapshot>
class Timeline : public Engine::Component {
  public:
    enum class Modes { Idle = 0, Record = 1, Play = 2 };

    std::string clockName;
    float recordEvery = 0.25f;

    Modes Mode() const { return mode; }
    const std::vector<TSnapshot>& Snapshots() const { return snapshots; }
    Clock* GetClock() const { return clock; }

    uint8_t Steps() const override { return Engine::kStepFrame; }

    void StartRecord() {
        if (mode != Modes::Idle || !HasClock())
            return;
        mode = Modes::Record;
        recordNextSnapshot = clock->Current() + recordEvery;
        Record(clock->Current());
    }

    void StopRecord() {
        if (mode != Modes::Record || !HasClock())
            return;
        mode = Modes::Idle;
        recordNextSnapshot = clock->Current() + recordEvery;
        Record(clock->Current());
        // A clock that ran backwards recorded out of order; equal times keep theirs.
        std::stable_sort(
            snapshots.begin(), snapshots.end(),
            [](const TSnapshot& _a, const TSnapshot& _b) { return _a.Time < _b.Time; });
    }

    void StartPlay() {
        if (mode == Modes::Idle)
            mode = Modes::Play;
    }

    void StopPlay() {
        if (mode == Modes::Play)
            mode = Modes::Idle;
    }

    // The state at _time, held at the first or last snapshot beyond either end; none without
    // snapshots.
    std::optional<TSnapshot> GetSnapshotAt(float _time) const {
        if (snapshots.empty())
            return std::nullopt;
        const int last = static_cast<int>(snapshots.size()) - 1;
        if (_time <= snapshots.front().Time)
            return snapshots.front();
        if (_time >= snapshots.back().Time)
            return snapshots.back();
        // The spacing guesses where to start looking; without one the scan starts at the top.
        int i = 0;
        if (recordEvery > 0.0f) {
            float estimate = std::floor((_time - snapshots.front().Time) / recordEvery);
            i = estimate >= static_cast<float>(last) ? last
                                                     : std::max(0, static_cast<int>(estimate));
        }
        if (snapshots[i].Time <= _time) {
            for (int j = i + 1; j <= last; ++j) {
                if (snapshots[j].Time >= _time)
                    return snapshots[j].LerpFrom(snapshots[j - 1], _time);
            }
            return snapshots.back();
        }
        for (int j = i - 1; j >= 0; --j) {
            if (snapshots[j].Time <= _time)
                return snapshots[j].LerpTo(snapshots[j + 1], _time);
        }
        return snapshots.front();
    }

  protected:
    // Takes a snapshot stamped _time and appends it to snapshots.
    virtual void Record(float _time) = 0;
    // Applies a state.
    virtual void Play(const TSnapshot& _snapshot) = 0;

    void OnStart() override { clock = VeskTime::GetClock(clockName); }

    void OnFrame() override {
        if (!clock)
            return;
        float now = clock->Current();
        if (mode == Modes::Record) {
            if (now >= recordNextSnapshot) {
                recordNextSnapshot = now + recordEvery;
                Record(now);
            }
        } else if (mode == Modes::Play) {
            if (std::optional<TSnapshot> s = GetSnapshotAt(now))
                Play(*s);
        }
    }

    std::vector<TSnapshot> snapshots;
    Clock* clock = nullptr;
    float recordNextSnapshot = -std::numeric_limits<float>::infinity();
    Modes mode = Modes::Idle;

  private:
    // The clock is looked up when the component starts; a call before that finds it now.
    bool HasClock() {
        if (!clock)
            clock = VeskTime::GetClock(clockName);
        if (!clock)
            Engine::Log::Warning("A timeline has no game clock to follow yet.");
        return clock != nullptr;
    }
};

}  // namespace Vesk
