#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Bench {

// A headless host drawing every frame, as `salon --headless --draw-every-frame` runs, with
// helpers to time frames. The CPU rasteriser's thread count comes from LP_NUM_THREADS.
class HeadlessHost {
  public:
    HeadlessHost(int _width, int _height, std::vector<std::string> _args = {});
    ~HeadlessHost();
    bool Started() const { return m_started; }
    // One whole frame of 1/60 s, waiting until its pixels are finished; returns milliseconds.
    double Frame();
    // Submissions of the frame just run.
    int Submissions() const;
    // Allocations made from the end of the frame's tweens and layout to the end of its drawing
    // (the late walk and the draw stage), in all frames so far.
    long DrawAllocations() const;

  private:
    bool m_started = false;
};

// Loads a registered scene in place of the open ones and runs frames until it has loaded.
void LoadScene(const std::string& _name);
// "540x960" for labels, with the rasteriser's thread count.
std::string SizeLabel(int _width, int _height);

}  // namespace Bench
