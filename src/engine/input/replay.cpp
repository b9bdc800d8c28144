#include "engine/input/replay.h"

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

ReplayState& S() {
    static ReplayState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Replay", Reset);
    }
    return state;
}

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

void EndOfFrame() {
    ReplayState& s = S();
    if (s.out) {
        RecordedFrame frame{Time::FrameCount(), Time::UnscaledDelta(), Input::FrameEvents()};
        std::string text = RecordingFile::FrameText(frame);
        if (std::fwrite(text.data(), 1, text.size(), s.out) != text.size()) {
            Log::Error("Could not write the recording " + s.outPath +
                       ": is the disk full? Recording stops");
            StopRecording();
            Host::SetExitStatus(1);
        }
    }
    const long recorded = static_cast<long>(s.in.frames.size());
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
                        "The replay " + _path + " is damaged at " + where + "; nothing was played";
                break;
            case ReadResult::Missing:
                s.loadedError = "Cannot read the replay " + _path + ": check the path";
                break;
            case ReadResult::TooLarge:
                s.loadedError = "Cannot read the replay " + _path + ": it is larger than " +
                                std::to_string(kMaxRecordingBytes >> 20) +
                                " MB, more than any recording";
                break;
            case ReadResult::Failed:
                s.loadedError =
                    std::filesystem::is_directory(_path)
                        ? "Cannot read the replay " + _path + ": it is a folder, not a recording"
                        : "Cannot read the replay: " + why;
                break;
        }
    }
    if (!s.loadedError.empty()) {
        if (_error)
            *_error = s.loadedError;
        return false;
    }
    _out = s.loadedRecording;
    return true;
}

void Wire() {
    static bool wired = false;
    if (wired)
        return;
    wired = true;
    Host::AddStage(HostStage::BeforeFrame, BeforeFrame);
    Host::AddStage(HostStage::EndOfFrame, EndOfFrame);
    Host::AddStage(HostStage::Shutdown, StopRecording);
}

}  // namespace

bool StartRecording(const std::string& _path) {
    Wire();
    ReplayState& s = S();
    StopRecording();
    std::error_code ec;
    if (std::filesystem::is_directory(_path, ec)) {
        Log::Error("Cannot write the recording " + _path +
                   ": it is a folder; name a file in it, such as " + _path + "/run.rec");
        return false;
    }
    s.out = std::fopen(_path.c_str(), "wb");
    if (!s.out) {
        Log::Error("Cannot write the recording " + _path +
                   ": check that its folder exists and is writable");
        return false;
    }
    s.outPath = _path;
    s.loaded = false;  // a reading of the file before is out of date
    std::string header = RecordingFile::HeaderText(Random::Seed(), Platform::ScreenWidth(),
                                                   Platform::ScreenHeight());
    std::fwrite(header.data(), 1, header.size(), s.out);
    Log::Info("Recording the run to " + _path);
    return true;
}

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
    Recording recording;
    std::string error;
    if (!Read(_path, recording, &error)) {
        Log::Error(error);
        return false;
    }
    // Finger positions are frame pixels: at another size they would land elsewhere.
    if (recording.width > 0 && (recording.width != Platform::ScreenWidth() ||
                                recording.height != Platform::ScreenHeight())) {
        const std::string size =
            std::to_string(recording.width) + "x" + std::to_string(recording.height);
        Log::Error("The replay " + _path + " was recorded at " + size + ", not at " +
                   std::to_string(Platform::ScreenWidth()) + "x" +
                   std::to_string(Platform::ScreenHeight()) + ": replay it with --size " + size);
        return false;
    }
    StartReplay(std::move(recording), _runFrames);
    Log::Info("Replaying " + _path + " (" + std::to_string(S().in.frames.size()) + " frames)");
    return true;
}

void StartReplay(Recording _recording, long _runFrames) {
    Wire();
    ReplayState& s = S();
    s.in = std::move(_recording);
    s.runFrames = _runFrames;
    s.replaying = true;
    Random::SetSeed(s.in.seed);
    Input::SetDeviceInputIgnored(true);
    Host::SetFrameStepOverride([](float _measured) {
        const RecordedFrame* f = FrameAt(Time::FrameCount() + 1);
        return f ? f->step : _measured;
    });
}

bool IsReplaying() {
    return S().replaying;
}

bool ApplyOptions(const CommandLine& _options) {
    // The replay first: it sets the seed a new recording then writes down.
    if (_options.Has("--replay") &&
        !StartReplay(_options.Value("--replay"), _options.IntValue("--frames", -1)))
        return false;
    if (_options.Has("--record") && !StartRecording(_options.Value("--record")))
        return false;
    return true;
}

}  // namespace Engine::Replay
