#pragma once

#include <cstdint>
#include <string>

namespace Autoplay {

// Notices a run that no longer moves: no level signal, no screen opened or closed and no strand
// cut for a whole minute of the run's clock.
class StuckWatch {
  public:
    static constexpr double kLimitSeconds = 60.0;

    // _wallSeconds: how long the wait must also last on the wall clock. A window stepping
    // faster than real time still waits for work done in real time (pictures decoded on a
    // thread); headless runs tie that work to frames and need none.
    explicit StuckWatch(double _wallSeconds = 0.0) : m_wallLimit(_wallSeconds) {}

    // One frame's look at the game at _now on the run's clock and _wall on the wall clock:
    // _screens and _strands are anything that changes when a screen opens or closes and when a
    // strand is cut.
    void Observe(double _now, double _wall, uint64_t _screens, int64_t _strands);
    // A level signal was dispatched.
    void Progress(double _now, double _wall) {
        m_last = _now;
        m_lastWall = _wall;
    }
    bool Stuck(double _now, double _wall) const {
        return m_started && _now - m_last >= kLimitSeconds && _wall - m_lastWall >= m_wallLimit;
    }

  private:
    double m_wallLimit;
    bool m_started = false;
    double m_last = 0.0;
    double m_lastWall = 0.0;
    uint64_t m_screens = 0;
    int64_t m_strands = -1;
};

}  // namespace Autoplay
