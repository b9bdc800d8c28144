#pragma once

#include <string>

namespace Engine {

// The figures of each frame the host runs, for `--stats FILE` (one CSV line a frame) and the
// readout a window shows in its corner on F3. Benchmarks and bug reports speak these numbers.
namespace FrameStats {

struct Sample {
    long frame = 0;
    double frameMs = 0.0;  // the whole frame
    double logicMs = 0.0;  // events, physics, scene walks, routines and tweens
    double drawMs = 0.0;   // drawing, captures and presenting (waiting for the pixels)
    int batches = 0;       // draw submissions, the readout's own left out
    double residentMb = 0.0;
};

// Frames the readout's worst figures look back over (two seconds at 60 frames a second).
inline constexpr int kWindowFrames = 120;

// The host calls this at the end of every frame.
void Record(double _logicMs, double _drawMs, double _frameMs);
const Sample& Last();
// The longest frame and the most batches of the last kWindowFrames frames.
Sample Worst();

// Writes a header, then one line a frame, to _path; false (after one log line) when the file
// cannot be made, and the run carries on without it.
bool WriteTo(const std::string& _path);
void StopWriting();
bool Writing();
// "frame,frame_ms,logic_ms,draw_ms,batches,resident_mb"
const char* CsvHeader();
// One line of the file, newline included, into _out (at least 128 bytes); returns its length.
int CsvLine(const Sample& _sample, char* _out, int _size);

// The readout in the frame's top-left corner, drawn after everything else.
void ShowReadout(bool _shown);
bool ReadoutShown();
// Wires F3 to the readout (windows only) and the readout's drawing pass.
void Install();

// The process's resident memory in megabytes, 0 where it cannot be read.
double ResidentMb();
}  // namespace FrameStats

}  // namespace Engine
