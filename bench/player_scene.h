#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench_host.h"

namespace Bench {

// The game as a player sees it: a customer of the sandbox in the chair at 1080 wide, with the
// circular saw, optionally cutting along the recording bench/saw_cut.rec (a drag across the
// head in three rows from frame 61 to 511).
class PlayerScene {
  public:
    enum class Kind { Idle, Cutting };
    PlayerScene(int _width, Kind _kind);
    bool Started() const { return m_started; }
    // One frame, waiting for its pixels; milliseconds.
    double Frame() { return m_host->Frame(); }
    int Submissions() const { return m_host->Submissions(); }

  private:
    std::unique_ptr<HeadlessHost> m_host;
    bool m_started = false;
};

// The value below which _share of _values lie (0.5 the median, 0.99 the 99th percentile).
double Percentile(std::vector<double> _values, double _share);

}  // namespace Bench
