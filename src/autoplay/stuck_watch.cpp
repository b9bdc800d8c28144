/*
 * Restarts both clocks when either value differs from the last look, and on the first look
 * whatever the values.
 */
#include "autoplay/stuck_watch.h"

namespace Autoplay {

void StuckWatch::Observe(double _now, double _wall, uint64_t _screens, int64_t _strands) {
    if (!m_started || _screens != m_screens || _strands != m_strands) {
        m_started = true;
        m_last = _now;
        m_lastWall = _wall;
        m_screens = _screens;
        m_strands = _strands;
    }
}

}  // namespace Autoplay
