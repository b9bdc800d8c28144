#pragma once

#include <string>

#include "engine/app/options.h"
#include "engine/input/recording.h"

namespace Engine {

// --record FILE writes the run as it goes; --replay FILE plays one back with its seed, its
// frame steps and its finger events, so it reproduces the run exactly (also headless).
namespace Replay {
// A recording longer than this is refused unread: an hour of play is about 10 MB.
inline constexpr size_t kMaxRecordingBytes = 64u << 20;

// False, after one line in the log, when the file cannot be written.
bool StartRecording(const std::string& _path);
void StopRecording();
bool IsRecording();

// Reads the whole file first: a damaged one is reported with its line and nothing plays, and so
// is one recorded at another frame size than this run's.
// _runFrames is the run's length (--frames): one longer than the recording goes on after it
// without recorded input; otherwise the run ends with the recording.
bool StartReplay(const std::string& _path, long _runFrames = -1);
void StartReplay(Recording _recording, long _runFrames = -1);
// The frame size the recording at _path was made at, when it says; false (nothing logged)
// otherwise. A replay without --size runs at it.
bool RecordedSize(const std::string& _path, int& _width, int& _height);
// The number of frames in the recording at _path (0 when it cannot be read).
long FrameCount(const std::string& _path);
bool IsReplaying();

// Before anything opens: reads --replay, adopts the options it was recorded with that the
// command line leaves out, and finds what rules the run out (a recording that cannot be read,
// an option that contradicts it, a --record path that cannot be a file). Returns that in one
// line, or an empty string.
std::string PrepareOptions(CommandLine& _options);
// Acts on --record and --replay once the frame size is known. Returns why the run must not go
// on, or an empty string.
std::string ApplyOptions(const CommandLine& _options);
}  // namespace Replay

}  // namespace Engine
