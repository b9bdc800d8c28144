/*
 * Records a run's seed, frame size, options, frame steps and finger events to a file, and plays
 * such a file back in place of live input. Everything works on one ReplayState, reached through
 * S(). Wire hooks both directions into the host: BeforeFrame pushes recorded events, EndOfFrame
 * writes the frame just run and notices a finished replay, and shutdown closes the file.
 * PrepareOptions comes first and may change the command line; ApplyOptions then starts the replay
 * and the recording, in that order.
 */
#include "engine/input/replay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/files.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/time/time.h"

namespace Engine::Replay {
namespace {

// A non-null out is itself the sign that a recording runs. The loaded members cache one file,
// success or failure alike: loadedRecording is usable only while loadedError is empty. The replay
// plays from in, a separate copy, so dropping the cache does not disturb it.
struct ReplayState {
    std::FILE* out = nullptr;
    std::string outPath;
    bool replaying = false;
    Recording in;
    long runFrames = -1;
    // The one reading of the --replay file.
    bool loaded = false;
    std::string loadedPath;
    Recording loadedRecording;
    std::string loadedError;
};

void Reset();

// The first call also registers Reset. The flag is set before that call, so a nested S() cannot
// register it twice.
ReplayState& S() {
    static ReplayState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Replay", Reset);
    }
    return state;
}

// Goes through StopRecording so that an open file is closed, not just forgotten.
void Reset() {
    StopRecording();
    ReplayState& s = S();
    s.replaying = false;
    s.in = Recording{};
    s.runFrames = -1;
    s.loaded = false;
    s.loadedPath.clear();
    s.loadedRecording = Recording{};
    s.loadedError.clear();
}

// Frames count from 1, the vector from 0: with 300 frames, index 1 gives frames[0], 300 gives
// frames[299], and 0 or 301 give null. Null also means that no replay runs. The pointer holds
// until StartReplay or Reset replaces the recording.
const RecordedFrame* FrameAt(long _index) {
    ReplayState& s = S();
    if (!s.replaying || _index < 1 || _index > static_cast<long>(s.in.frames.size()))
        return nullptr;
    return &s.in.frames[static_cast<size_t>(_index - 1)];
}

void BeforeFrame() {
    if (const RecordedFrame* f = FrameAt(Time::FrameCount())) {
        for (const FingerEvent& e : f->events)
            Input::Push(e);
    }
}

// Writing comes before the check for the replay's end, so a run that replays and records at once
// also writes the last replayed frame.
void EndOfFrame() {
    ReplayState& s = S();
    if (s.out) {
        RecordedFrame frame{Time::FrameCount(), Time::UnscaledDelta(), Input::FrameEvents()};
        std::string text = RecordingFile::FrameText(frame);
        if (std::fwrite(text.data(), 1, text.size(), s.out) != text.size()) {
            Log::Error("Could not write the recording " + s.outPath +
                       ": is the disk full? Recording stops");
            // Closing clears out, so the failure is reported once and not again on every later
            // frame. The run goes on, but its exit status tells of it.
            StopRecording();
            Host::SetExitStatus(1);
        }
    }
    const long recorded = static_cast<long>(s.in.frames.size());
    // With 300 recorded frames this holds at the end of frame 300. A run length of 500 then goes
    // on with device input, while 300 or the default -1 asks the host to quit.
    if (s.replaying && Time::FrameCount() >= recorded) {
        s.replaying = false;
        Input::SetDeviceInputIgnored(false);
        // --frames beyond the recording: the run goes on to that frame without recorded input.
        const long until = s.runFrames;
        if (until > recorded) {
            Log::Info("The replay has played all its " + std::to_string(recorded) +
                      " frames; the run goes on without them to frame " + std::to_string(until));
        } else {
            Log::Info("The replay has played all its " + std::to_string(recorded) + " frames");
            Host::RequestQuit();
        }
    }
}

// The whole recording, or false with the one-line reason in _error. The file is read once:
// the frame size, the replay and the frame count all come from that reading.
bool Read(const std::string& _path, Recording& _out, std::string* _error) {
    ReplayState& s = S();
    // A failed reading is remembered too: asking again for the same path gives the same reason
    // without touching the disk, even if the file has changed since. Reset and a new recording
    // drop the memory.
    if (!s.loaded || s.loadedPath != _path) {
        s.loaded = true;
        s.loadedPath = _path;
        s.loadedRecording = Recording{};
        s.loadedError.clear();
        std::string text, why;
        switch (Files::Read(_path, text, kMaxRecordingBytes, &why)) {
            case ReadResult::Ok:
                if (std::string where; !RecordingFile::Parse(text, s.loadedRecording, where))
                    s.loadedError =
                        "the replay " + _path + " is damaged at " + where + "; nothing was played";
                break;
            case ReadResult::Missing:
                s.loadedError = "cannot read the replay " + _path + ": check the path";
                break;
            case ReadResult::TooLarge:
                s.loadedError = "cannot read the replay " + _path + ": it is larger than " +
                                std::to_string(kMaxRecordingBytes >> 20) +
                                " MB, more than any recording";
                break;
            case ReadResult::Failed:
                s.loadedError =
                    std::filesystem::is_directory(_path)
                        ? "cannot read the replay " + _path + ": it is a folder, not a recording"
                        : "cannot read the replay: " + why;
                break;
        }
    }
    if (!s.loadedError.empty()) {
        if (_error)
            *_error = s.loadedError;
        return false;
    }
    // A copy, so that callers can move from theirs while the cache stays whole. On failure _out is
    // left untouched.
    _out = s.loadedRecording;
    return true;
}

// The stages are added once per process: a second set would push each recorded event twice and
// write each frame twice.
void Wire() {
    static bool wired = false;
    if (wired)
        return;
    wired = true;
    Host::AddStage(HostStage::BeforeFrame, BeforeFrame);
    Host::AddStage(HostStage::EndOfFrame, EndOfFrame);
    Host::AddStage(HostStage::Shutdown, StopRecording);
}

// Why _path cannot take a recording, before trying to write it, or an empty string.
std::string RecordPathProblem(const std::string& _path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(_path, ec)) {
        return "cannot write the recording " + _path +
               ": it is a folder; name a file in it, such as " + _path + "/run.rec";
    }
    // A bare name such as run.rec has an empty parent path and means the current folder, so there
    // is nothing to check.
    fs::path folder = fs::path(_path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return "cannot write the recording " + _path + ": its folder " + folder.string() +
               " does not exist";
    return "";
}

// The recorded options of this run, as the header lists them.
std::vector<std::pair<std::string, std::string>> RunOptions() {
    return Host::Options().RecordedValues();
}

// Returns the reason for a refusal, or an empty string once recording has begun. A recording
// already running is ended first, even when the new one is then refused.
std::string Record(const std::string& _path) {
    Wire();
    ReplayState& s = S();
    StopRecording();
    std::string problem = RecordPathProblem(_path);
    if (!problem.empty())
        return problem;
    // The values are checked before the file is opened, because opening empties an existing file
    // and a refused recording must leave it as it was.
    const auto options = RunOptions();
    for (const auto& option : options) {
        if (option.second.find_first_of("\r\n") != std::string::npos)
            return "cannot record " + option.first + ": its value holds a line break";
    }
    s.out = std::fopen(_path.c_str(), "wb");
    if (!s.out)
        return "cannot write the recording " + _path + ": check that its folder is writable";
    s.outPath = _path;
    s.loaded = false;  // a reading of the file before is out of date
    std::string header = RecordingFile::HeaderText(Random::Seed(), Platform::ScreenWidth(),
                                                   Platform::ScreenHeight(), options);
    std::fwrite(header.data(), 1, header.size(), s.out);
    Log::Info("Recording the run to " + _path);
    return "";
}

// All that can refuse the file is checked before StartReplay, so on an error the seed, the input
// and the frame step are still as they were.
std::string Play(const std::string& _path, long _runFrames) {
    Recording recording;
    std::string error;
    if (!Read(_path, recording, &error))
        return error;
    // Finger positions are frame pixels: at another size they would land elsewhere.
    if (recording.width > 0 && (recording.width != Platform::ScreenWidth() ||
                                recording.height != Platform::ScreenHeight())) {
        const std::string size =
            std::to_string(recording.width) + "x" + std::to_string(recording.height);
        return "the replay " + _path + " was recorded at " + size + ", not at " +
               std::to_string(Platform::ScreenWidth()) + "x" +
               std::to_string(Platform::ScreenHeight()) + ": replay it with --size " + size;
    }
    StartReplay(std::move(recording), _runFrames);
    // The count is read from the state because recording has just been moved from.
    Log::Info("Replaying " + _path + " (" + std::to_string(S().in.frames.size()) + " frames)");
    return "";
}

// "--tool Blade", or "--gallery" for a flag.
std::string Spelled(const std::string& _name, const std::string& _value) {
    return _value.empty() ? _name : _name + " " + _value;
}

}  // namespace

bool StartRecording(const std::string& _path) {
    std::string error = Record(_path);
    if (!error.empty())
        Log::Error(error);
    return error.empty();
}

// Does nothing when no recording runs, so Reset, Record and the shutdown stage can call it without
// asking first.
void StopRecording() {
    ReplayState& s = S();
    if (!s.out)
        return;
    std::fclose(s.out);
    s.out = nullptr;
}

bool IsRecording() {
    return S().out != nullptr;
}

// A width of 0 means that the recording does not state its size; both outputs are then left alone.
bool RecordedSize(const std::string& _path, int& _width, int& _height) {
    Recording recording;
    if (!Read(_path, recording, nullptr) || recording.width <= 0)
        return false;
    _width = recording.width;
    _height = recording.height;
    return true;
}

long FrameCount(const std::string& _path) {
    Recording recording;
    return Read(_path, recording, nullptr) ? static_cast<long>(recording.frames.size()) : 0;
}

bool StartReplay(const std::string& _path, long _runFrames) {
    std::string error = Play(_path, _runFrames);
    if (!error.empty())
        Log::Error(error);
    return error.empty();
}

// Takes the recording as given: the comparison with the screen size is made in Play, not here. It
// must be stored before the seed is set, since _recording is moved from.
void StartReplay(Recording _recording, long _runFrames) {
    Wire();
    ReplayState& s = S();
    s.in = std::move(_recording);
    s.runFrames = _runFrames;
    s.replaying = true;
    Random::SetSeed(s.in.seed);
    Input::SetDeviceInputIgnored(true);
    // The step is for the frame about to begin, hence the plus one: at count 0 it is that of frame
    // 1. Where FrameAt gives null, as after the replay, the measured step passes through, so the
    // override can stay installed.
    Host::SetFrameStepOverride([](float _measured) {
        const RecordedFrame* f = FrameAt(Time::FrameCount() + 1);
        return f ? f->step : _measured;
    });
}

bool IsReplaying() {
    return S().replaying;
}

// After a non-empty result _options must not be used for a run: values adopted before the
// contradiction was found stay in it.
std::string PrepareOptions(CommandLine& _options) {
    if (_options.Has("--record")) {
        std::string problem = RecordPathProblem(_options.Value("--record"));
        if (!problem.empty())
            return problem;
    }
    if (!_options.Has("--replay"))
        return "";
    const std::string path = _options.Value("--replay");
    Recording recording;
    std::string error;
    if (!Read(path, recording, &error))
        return error;
    const std::string replay = "the replay " + path;
    if (_options.Has("--seed") && std::stoul(_options.Value("--seed")) != recording.seed) {
        return replay + " was recorded with --seed " + std::to_string(recording.seed) +
               ", not --seed " + _options.Value("--seed") + ": leave --seed out";
    }
    int width = 0, height = 0;
    if (recording.width > 0 && _options.Has("--size") &&
        CommandLine::ParseSize(_options.Value("--size"), width, height)) {
        const std::string size =
            std::to_string(recording.width) + "x" + std::to_string(recording.height);
        if (width != recording.width || height != recording.height)
            return replay + " was recorded at " + size + ", not at " + _options.Value("--size") +
                   ": replay it with --size " + size;
    }
    if (!recording.optionsRecorded)
        return "";  // an older recording: it says nothing of its options
    const std::vector<std::string>& shaping = _options.RecordedNames();
    // Skipping an unknown name would replay a run shaped differently from the one recorded.
    for (const auto& [name, value] : recording.options) {
        if (std::find(shaping.begin(), shaping.end(), name) == shaping.end())
            return replay + " was recorded with " + name + ", which this game does not know";
    }
    // Each name falls into one of four cases: in neither place, nothing to do; only on the command
    // line, refused; in both, the values must match; only in the recording, adopted. With --tool
    // Blade recorded, a given --tool Brush is refused, and leaving --tool out sets Blade.
    for (const std::string& name : shaping) {
        auto recorded = std::find_if(recording.options.begin(), recording.options.end(),
                                     [&](const auto& _option) { return _option.first == name; });
        const bool given = _options.Has(name);
        if (recorded == recording.options.end()) {
            if (given)
                return replay + " was recorded without " + name + ": leave " +
                       Spelled(name, _options.Value(name)) + " out";
            continue;
        }
        if (given && _options.Value(name) != recorded->second) {
            return replay + " was recorded with " + Spelled(name, recorded->second) + ", not " +
                   Spelled(name, _options.Value(name)) + ": leave " + name + " out";
        }
        if (!given) {
            std::string problem = _options.Set(name, recorded->second);
            if (!problem.empty())
                return replay + " is damaged: its " + problem;
        }
    }
    return "";
}

std::string ApplyOptions(const CommandLine& _options) {
    // The replay first: it sets the seed a new recording then writes down.
    if (_options.Has("--replay")) {
        std::string error = Play(_options.Value("--replay"), _options.IntValue("--frames", -1));
        if (!error.empty())
            return error;
    }
    if (_options.Has("--record"))
        return Record(_options.Value("--record"));
    return "";
}

}  // namespace Engine::Replay
