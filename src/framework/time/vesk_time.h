#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/delegate.h"
#include "framework/core/singleton.h"

namespace Vesk {

class Clock;

// The game's own clock: frame and physics-step counters, the frame's duration and the game
// time accumulated from it, plus named clocks at their own time scale. Its per-frame step runs
// before every other component's, so all readers of a frame see the same advanced values.
class VeskTime : public Singleton<VeskTime> {
  public:
    static constexpr std::string_view kClassName = "Vesk.VeskTime";

    VeskTime();
    ~VeskTime() override;

    int ExecutionOrder() const override { return ExecutionOrder::kVeskTime; }
    uint8_t Steps() const override { return Engine::kStepFrame | Engine::kStepPhysics; }

    static int Frame();
    static int FrameFixed();
    static float Current();
    static float Delta();
    static float CurrentFixed();
    static float DeltaFixed();

    // True on the frames where frame ≡ _on (mod _each); with _each = 0 only on frame _on.
    static bool FrameSkip(int _on, int _each);
    static bool FrameSkipFixed(int _on, int _each);

    // The clock of that name, created on first request (time scale 1, following both steps).
    // Null while no VeskTime exists.
    static Clock* GetClock(const std::string& _name);

    // Raised with each step's duration in seconds; clocks advance through them.
    Multicast<float> OnUpdateClock;
    Multicast<float> OnFixedUpdateClock;

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

  private:
    std::map<std::string, std::unique_ptr<Clock>> clocks;
};

}  // namespace Vesk
