#pragma once

#include <cstdint>
#include <string>

namespace Autoplay {

// Notices a run that no longer moves: no level signal, no screen opened or closed and no strand
// cut for a whole minute of the run's clock.
class StuckWatch {
  public:
    static constexpr double kLimitSeconds = 60.0;

    // One frame's look at the game: _screens and _strands are anything that changes when a
    // screen opens or closes and when a strand is cut.
    void Observe(double _now, uint64_t _screens, int64_t _strands);
    // A level signal was dispatched.
    void Progress(double _now) { m_last = _now; }
    bool Stuck(double _now) const { return m_started && _now - m_last >= kLimitSeconds; }

  private:
    bool m_started = false;
    double m_last = 0.0;
    uint64_t m_screens = 0;
    int64_t m_strands = -1;
};

}  // namespace Autoplay
