#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/finger.h"

namespace Engine {

// A run as a text file: the seed, the frame size it was made at, the options that shaped the
// run, then per frame its index, its time step and the finger events it took in. Floats are
// written in their shortest exact form, so a replay gets the same bits. Files from before the
// size line replay at any size; files of version 1 say nothing of their options.
//
//     salon recording 2
//     seed 1234
//     size 540 960
//     option --sandbox ordinary
//     option --tool Blade
//     frame 1 0.016666668
//     down 0 120 300.5
//     frame 2 0.017
//     move 0 121 305
struct RecordedFrame {
    long index = 0;
    float step = 0.0f;
    std::vector<FingerEvent> events;
};

struct Recording {
    uint32_t seed = 0;
    // Frame size in pixels the run was made at; 0 when the file does not say.
    int width = 0;
    int height = 0;
    // Version 2 lists every option that shaped the run, so one missing here was not given;
    // version 1 files list none and say nothing either way.
    bool optionsRecorded = false;
    std::vector<std::pair<std::string, std::string>> options;  // "--tool", "Blade"; flags: ""
    std::vector<RecordedFrame> frames;
};

namespace RecordingFile {
inline constexpr const char* kHeader = "salon recording 2";
inline constexpr const char* kHeaderVersion1 = "salon recording 1";
// Option values hold no line break (the caller checks).
std::string HeaderText(uint32_t _seed, int _width, int _height,
                       const std::vector<std::pair<std::string, std::string>>& _options = {});
std::string FrameText(const RecordedFrame& _frame);
// Reads a whole file's text. On a fault returns false and names the line in _error.
bool Parse(std::string_view _text, Recording& _out, std::string& _error);
}  // namespace RecordingFile

}  // namespace Engine
