/*
 * Keeps the timings of recent frames and gives them to a CSV file and an on-screen readout. Record
 * stores one sample at the end of a frame, while the readout is drawn by a render pass in the
 * middle of one, so it shows the figures of the frame before. The pass also notes how many
 * submissions came before its own, and Record uses that count and clears it. Everything shares one
 * state object, which a reset empties.
 */
#include "engine/app/frame_stats.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <SDL.h>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/render/text.h"
#include "engine/time/time.h"

namespace Engine::FrameStats {
namespace {

// After every other pass, the interface's included.
constexpr int kReadoutPass = 100000;

// recent is a ring: next is the slot to overwrite and count grows until the ring is full. The
// state owns the file, and Close may be called when none is open.
struct StatsState {
    std::array<Sample, kWindowFrames> recent{};
    int next = 0;
    int count = 0;
    Sample last;
    std::FILE* file = nullptr;
    bool shown = false;
    // Submissions of the frame before the readout drew itself; -1 when it did not.
    int batchesBeforeReadout = -1;
    char text[160] = {};

    void Close() {
        if (file)
            std::fclose(file);
        file = nullptr;
    }
    ~StatsState() { Close(); }
};

StatsState& S() {
    static StatsState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.FrameStats", [] {
            StatsState& s = S();
            s.Close();
            s.recent = {};
            s.next = s.count = 0;
            s.last = {};
            s.shown = false;
            s.batchesBeforeReadout = -1;
        });
    }
    return state;
}

void DrawReadout() {
    StatsState& s = S();
    if (!s.shown)
        return;
    // Pushes out what is still queued, so the count below covers the game's drawing and none of
    // the readout's.
    Render::Draw::Flush();
    s.batchesBeforeReadout = Render::Device::Stats().geometrySubmissions;
    const Sample& now = s.last;
    const Sample worst = Worst();
    std::snprintf(s.text, sizeof s.text,
                  "frame %.1f ms (worst %.1f)\nlogic %.2f ms  draw %.1f ms\nbatches %d (worst "
                  "%d)  %.0f MB",
                  now.frameMs, worst.frameMs, now.logicMs, now.drawMs, now.batches, worst.batches,
                  now.residentMb);
    const float height = static_cast<float>(Render::Draw::TargetHeight());
    Render::TextStyle style;
    // A sixtieth of the height, but at least 12: 1920 gives 32, while 600 would give 10 and is
    // raised to 12.
    style.size = std::max(12, static_cast<int>(height / 60.0f));
    style.color = Color::White();
    const Vector2 size = Render::Text::Measure(style, s.text);
    const float pad = static_cast<float>(style.size) * 0.4f;
    // The y axis points up, so the box starts its own height below the target's top edge and ends
    // exactly on it.
    Render::Draw::Fill(
        {0.0f, height - size.y - 2.0f * pad, size.x + 2.0f * pad, size.y + 2.0f * pad},
        Color(0.0f, 0.0f, 0.0f, 0.6f));
    Render::Text::Draw(style, s.text, {pad, height - pad});
}

}  // namespace

void Record(double _logicMs, double _drawMs, double _frameMs) {
    StatsState& s = S();
    Sample sample;
    sample.frame = Time::FrameCount();
    sample.frameMs = _frameMs;
    sample.logicMs = _logicMs;
    sample.drawMs = _drawMs;
    // A frame that drew nothing counts 0 batches. Otherwise the count taken before the readout is
    // used if there is one, else the device's total.
    sample.batches =
        Render::Frame::DrewThisFrame()
            ? (s.batchesBeforeReadout >= 0 ? s.batchesBeforeReadout
                                           : Render::Device::Stats().geometrySubmissions)
            : 0;
    // Cleared for the next frame, which would otherwise report this count even with the readout
    // hidden.
    s.batchesBeforeReadout = -1;
    // Reading the memory costs a system call, so it is done only when a file or the readout uses
    // it; other samples keep 0.
    if (s.file || s.shown)
        sample.residentMb = ResidentMb();
    s.last = sample;
    s.recent[static_cast<size_t>(s.next)] = sample;
    s.next = (s.next + 1) % kWindowFrames;
    s.count = std::min(s.count + 1, kWindowFrames);
    if (s.file) {
        char line[160];
        const int length = CsvLine(sample, line, sizeof line);
        // stdio buffers the lines, so a full disk may show only some frames later. Closing clears
        // the pointer, so the error is logged once.
        if (std::fwrite(line, 1, static_cast<size_t>(length), s.file) !=
            static_cast<size_t>(length)) {
            Log::Error("Could not write the frame figures: the file is closed and the run goes on");
            s.Close();
        }
    }
}

const Sample& Last() {
    return S().last;
}

// The times all come from the single longest frame, so they belong together; batches and memory
// are separate maxima. Frames of 16 ms with 40 batches and 30 ms with 20 batches give 30 ms and 40
// batches. With no frames recorded the result is all zeros.
Sample Worst() {
    const StatsState& s = S();
    Sample worst;
    for (int i = 0; i < s.count; ++i) {
        const Sample& r = s.recent[static_cast<size_t>(i)];
        if (r.frameMs > worst.frameMs) {
            worst.frame = r.frame;
            worst.frameMs = r.frameMs;
            worst.logicMs = r.logicMs;
            worst.drawMs = r.drawMs;
        }
        worst.batches = std::max(worst.batches, r.batches);
        worst.residentMb = std::max(worst.residentMb, r.residentMb);
    }
    return worst;
}

bool WriteTo(const std::string& _path) {
    StatsState& s = S();
    // An earlier file is finished first, so that it is not leaked and the same path can be given
    // again.
    s.Close();
    s.file = std::fopen(_path.c_str(), "w");
    if (!s.file) {
        Log::Error("Could not write the frame figures to " + _path + " (" + std::strerror(errno) +
                   "): the run goes on without them");
        return false;
    }
    std::fprintf(s.file, "%s\n", CsvHeader());
    return true;
}

void StopWriting() {
    S().Close();
}

bool Writing() {
    return S().file != nullptr;
}

const char* CsvHeader() {
    return "frame,frame_ms,logic_ms,draw_ms,batches,resident_mb";
}

int CsvLine(const Sample& _s, char* _out, int _size) {
    const int n =
        std::snprintf(_out, static_cast<size_t>(_size), "%ld,%.3f,%.3f,%.3f,%d,%.1f\n", _s.frame,
                      _s.frameMs, _s.logicMs, _s.drawMs, _s.batches, _s.residentMb);
    // snprintf returns the length it wanted, not what fitted: 170 wanted in a buffer of 160
    // becomes 159, the characters really there. An error, which is negative, becomes 0.
    return std::clamp(n, 0, _size - 1);
}

void ShowReadout(bool _shown) {
    S().shown = _shown;
}

bool ReadoutShown() {
    return S().shown;
}

void Install() {
    // The host calls this at every start. A second F3 handler would toggle the readout straight
    // back.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Render::Frame::AddPass(kReadoutPass, "Frame readout", DrawReadout);
    Host::AddEventHandler([](const SDL_Event& _e) {
        // Repeats are ignored, or holding the key would make the readout flicker.
        if (_e.type == SDL_KEYDOWN && _e.key.repeat == 0 && _e.key.keysym.sym == SDLK_F3)
            ShowReadout(!ReadoutShown());
    });
}

double ResidentMb() {
#if defined(__linux__)
    // Kept open: a frame reads it without opening anything.
    static const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0.0;
    char buffer[128];
    // Reading at offset 0 gets fresh figures each time without a seek, and one byte is kept for
    // the terminator.
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0)
        return 0.0;
    buffer[n] = '\0';
    unsigned long size = 0, resident = 0;
    if (std::sscanf(buffer, "%lu %lu", &size, &resident) != 2)
        return 0.0;
    const long page = ::sysconf(_SC_PAGESIZE);
    // The second figure counts pages: 25600 pages of 4096 bytes are 100 MB.
    return static_cast<double>(resident) * static_cast<double>(page) / (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

}  // namespace Engine::FrameStats
