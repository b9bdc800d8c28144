#pragma once

#include <string>

#include "engine/app/options.h"
#include "engine/input/recording.h"

namespace Engine {

// --record FILE writes the run as it goes; --replay FILE plays one back with its seed, its
// frame steps and its finger events, so it reproduces the run exactly (also headless).
namespace Replay {
// False, after one line in the log, when the file cannot be written.
bool StartRecording(const std::string& _path);
void StopRecording();
bool IsRecording();

// Reads the whole file first: a damaged one is reported with its line and nothing plays.
bool StartReplay(const std::string& _path);
void StartReplay(Recording _recording);
bool IsReplaying();

// Acts on --record and --replay; false when the run must not go on.
bool ApplyOptions(const CommandLine& _options);
}  // namespace Replay

}  // namespace Engine
