/*
 * Owns the main loop: it starts SDL and the renderer, runs frames until something ends the run,
 * and takes everything down again. Run chooses the time step and paces the window, and RunFrame
 * carries one frame through events, physics, scene walks, routines, tweens and drawing in a fixed
 * order. Other code joins in by adding stages and event handlers, which are kept in one state
 * object along with the settings, the quit flag and the exit status. Start has to succeed before
 * events are read.
 */
#include "engine/app/host.h"

#include <cstdlib>
#include <vector>

#include "engine/app/frame_stats.h"
#include "engine/app/platform.h"
#include "engine/capture/capture.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/routines/routines.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace Engine::Host {
namespace {

// Settings are a copy taken by Start. The flag started says whether SDL is up, and guards both
// event reading and SDL_Quit.
struct HostState {
    HostSettings settings;
    bool started = false;
    bool quit = false;
    int exitStatus = 0;
    double physicsAccumulator = 0.0;
    int lastPhysicsSteps = 0;
    std::vector<std::pair<HostStage, std::function<void()>>> stages;
    std::vector<std::function<void(const SDL_Event&)>> eventHandlers;
    std::function<float(float)> stepOverride;
    bool fixedStepInWindow = false;
    CommandLine commandLine;
};

void ResetHostState();

HostState& S() {
    static HostState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Host", ResetHostState);
    }
    return state;
}

// What a fresh start clears; stages, handlers and options are wiring and stay.
void ResetHostState() {
    // started and settings are left alone too, so a reset in the middle of a run keeps the window
    // open.
    HostState& s = S();
    s.physicsAccumulator = 0.0;
    s.lastPhysicsSteps = 0;
    s.quit = false;
    s.exitStatus = 0;
    s.stepOverride = nullptr;
    s.fixedStepInWindow = false;
    Time::Reset();
}

// Work for one stage runs in the order it was added. It must not add stages itself, because
// growing the vector would invalidate this loop.
void RunStage(HostStage _stage) {
    for (auto& [stage, work] : S().stages) {
        if (stage == _stage)
            work();
    }
}

void PumpEvents() {
    // Frames can be run without Start; there is no SDL to ask for events then.
    if (!S().started)
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (IsQuitEvent(e))
            S().quit = true;
        // The new size is taken over before the handlers run, so they already see it for this
        // event.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Render::Device::RefreshSize();
            Platform::SetScreenSize(Render::Device::Width(), Render::Device::Height());
        }
        for (auto& handler : S().eventHandlers)
            handler(e);
    }
}

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

// The renderer, the draw / capture / present stages and the drawing options.
bool OpenDrawing(const HostSettings& _settings) {
    const CommandLine& cl = S().commandLine;
    Render::DeviceSettings device;
    device.headless = _settings.headless;
    device.width = _settings.width;
    device.height = _settings.height;
    device.fullscreen = _settings.fullscreen;
    device.forceSoftware = cl.Value("--renderer") == "software";
    if (!Render::Device::Open(device))
        return false;
    Log::Info(std::string("Drawing with the ") +
              Render::Device::BackendName(Render::Device::GetBackend()) + " renderer at " +
              std::to_string(Render::Device::Width()) + "x" +
              std::to_string(Render::Device::Height()));
    Render::Frame::SetDrawEveryFrame(cl.Has("--draw-every-frame"));
    FrameStats::Install();
    if (cl.Has("--stats"))
        FrameStats::WriteTo(cl.Value("--stats"));
    // Stages outlive a shutdown and a reset, so a second start must not add these again, or each
    // frame would be drawn and presented twice.
    static bool wired = false;
    if (!wired) {
        wired = true;
        AddStage(HostStage::Draw, Render::Frame::DrawIfNeeded);
        AddStage(HostStage::Capture, Capture::RunPending);
        AddStage(HostStage::Present, Render::Frame::PresentIfDrawn);
    }
    // Without --frames the game decides when to take the screenshot.
    if (cl.Has("--screenshot") && _settings.frames > 0) {
        Capture::ScreenshotAtFrame(cl.Value("--screenshot"), _settings.frames);
    }
    // A window reports its display's density unless --dpi told the game one.
    float displayDpi = 0.0f;
    if (!_settings.headless && !Platform::DpiReported() &&
        SDL_GetDisplayDPI(0, &displayDpi, nullptr, nullptr) == 0 && displayDpi > 0.0f) {
        Platform::SetDpi(displayDpi);
    }
    return true;
}

}  // namespace

bool Start(const HostSettings& _settings) {
    HostState& s = S();
    s.settings = _settings;
    if (_settings.headless) {
        // SDL reads the hint while it starts its video part, so it has to be set before SDL_Init.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!DisplayAvailable()) {
        Log::Error("No display is available: run with --headless to play without a window");
        return false;
    }
    int initResult = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (initResult != 0) {
        Log::Error(std::string("SDL could not start (") + SDL_GetError() +
                   (_settings.headless ? ")" : "): run with --headless to play without a window"));
        return false;
    }
    // Set as soon as SDL is up. If the drawing cannot open, SDL is stopped and the flag taken
    // back, so Shutdown does not stop it again.
    s.started = true;
    s.quit = false;
    if (!OpenDrawing(_settings)) {
        SDL_Quit();
        s.started = false;
        return false;
    }
    return true;
}

// Runs one frame with a step in seconds. The order matters: routines and tweens come after the
// frame walk, and the late walk follows both, so it sees the positions they leave for drawing.
void RunFrame(float _delta) {
    HostState& s = S();
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    World& world = World::Get();
    Input::Install();
    PumpEvents();
    // The override receives the step the loop proposed and returns the one that counts; everything
    // after this uses its answer.
    float delta = s.stepOverride ? s.stepOverride(_delta) : _delta;
    Time::BeginFrame(delta);
    RunStage(HostStage::BeforeFrame);

    // Fixed physics steps in scaled time; a long frame runs at most a few and drops the rest,
    // so a stall never turns into a burst of catch-up steps.
    s.physicsAccumulator += Time::Delta();
    int steps = 0;
    constexpr double kEpsilon = 1e-6;
    // With a fixed step of 0.02, for example, a frame of 0.05 runs two steps and carries 0.01
    // over. The epsilon lets a step run when rounding leaves the sum a hair short.
    while (s.physicsAccumulator + kEpsilon >= Time::kFixedDelta &&
           steps < kMaxPhysicsStepsPerFrame) {
        Time::BeginPhysicsStep();
        world.PhysicsWalk();
        Time::EndPhysicsStep();
        s.physicsAccumulator -= Time::kFixedDelta;
        ++steps;
    }
    // The backlog is dropped only if the cap was reached and a whole step is still due; a smaller
    // remainder is kept for the next frame.
    if (steps == kMaxPhysicsStepsPerFrame && s.physicsAccumulator + kEpsilon >= Time::kFixedDelta) {
        s.physicsAccumulator = 0.0;
    }
    // A step taken thanks to the epsilon can leave a tiny negative rest.
    if (s.physicsAccumulator < 0.0)
        s.physicsAccumulator = 0.0;
    s.lastPhysicsSteps = steps;

    SceneManager::CompletePending();
    world.FrameWalk();
    Routines::RunPass();
    RunStage(HostStage::Routines);
    Tweens::Update();
    RunStage(HostStage::Tweens);
    world.LateWalk();
    // Splits the frame's time: everything up to here counts as logic, and the three stages that
    // follow count as drawing.
    const Uint64 drawStart = SDL_GetPerformanceCounter();
    RunStage(HostStage::Draw);
    RunStage(HostStage::Capture);
    RunStage(HostStage::Present);
    const Uint64 drawEnd = SDL_GetPerformanceCounter();
    world.EndOfFrame();
    Routines::ReclaimFinished();
    RunStage(HostStage::EndOfFrame);
    const double toMs = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    // The whole frame is measured anew here, so it includes the end-of-frame work, which is in
    // neither of the other two figures.
    FrameStats::Record(static_cast<double>(drawStart - frameStart) * toMs,
                       static_cast<double>(drawEnd - drawStart) * toMs,
                       static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * toMs);
}

void Run() {
    HostState& s = S();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    long frame = 0;
    // A screenshot held by a preview until its screen is shown keeps the run going past
    // --frames; the preview ends the run itself when it cannot show.
    while (!s.quit &&
           (s.settings.frames < 0 || frame < s.settings.frames || Capture::ScreenshotWaiting())) {
        float delta = s.settings.fixedFrameStep;
        const bool fixedStep = s.settings.headless || s.fixedStepInWindow;
        // Headless runs, and windows asked to, use the fixed step as it stands, whatever the real
        // time. A fixed step of zero or less falls back to the clock.
        if (!fixedStep || delta <= 0.0f) {
            Uint64 now = SDL_GetPerformanceCounter();
            delta = static_cast<float>((now - last) / frequency);
            last = now;
            if (delta > 0.25f)
                delta = 0.25f;  // a stall (debugger, drag) is one long frame
            // The first frame has no earlier one to measure from, so it gets a nominal step.
            if (frame == 0)
                delta = 1.0f / 60.0f;
        }
        RunFrame(delta);
        ++frame;
        if (!fixedStep) {
            // Keep a window near 60 frames a second when the renderer does not wait for vsync.
            Uint64 spent = SDL_GetPerformanceCounter() - last;
            // last was taken just before the frame ran. If the frame took 10 ms, 6.67 ms are left
            // and the cast makes that a sleep of 6; remainders of 2 ms or less are not slept.
            double left = 1.0 / 60.0 - spent / frequency;
            if (left > 0.002)
                SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
}

void Shutdown() {
    HostState& s = S();
    // The order is deliberate: shutdown work runs while the world and the renderer still exist,
    // and the world is cleared before the device closes, so its objects go while the renderer is
    // still there.
    RunStage(HostStage::Shutdown);
    // Routines still waiting hold their frames; nothing will resume them now.
    Routines::StopAll();
    FrameStats::StopWriting();
    World::Get().Clear();
    Render::Device::Close();
    if (s.started)
        SDL_Quit();
    s.started = false;
}

void RequestQuit() {
    // The loop tests the flag between frames, so the current frame is finished first. Start clears
    // the flag, so a request made before it is lost.
    S().quit = true;
}
bool QuitRequested() {
    return S().quit;
}

void SetExitStatus(int _status) {
    // The first status other than 0 stays: after 1, neither 0 nor 2 changes it. Only a reset
    // clears it.
    if (S().exitStatus == 0)
        S().exitStatus = _status;
}
int ExitStatus() {
    return S().exitStatus;
}

bool IsQuitEvent(const SDL_Event& _event) {
    switch (_event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return _event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            // KMOD_CTRL covers both the left and the right key.
            return _event.key.keysym.sym == SDLK_q && (_event.key.keysym.mod & KMOD_CTRL) != 0;
        default:
            return false;
    }
}
const HostSettings& Settings() {
    return S().settings;
}
bool Headless() {
    return S().settings.headless;
}
int LastPhysicsSteps() {
    return S().lastPhysicsSteps;
}

// Nothing removes a stage, and adding the same work twice runs it twice, so callers that may run
// again need their own guard.
void AddStage(HostStage _stage, std::function<void()> _work) {
    S().stages.emplace_back(_stage, std::move(_work));
}

void AddEventHandler(std::function<void(const SDL_Event&)> _handler) {
    S().eventHandlers.push_back(std::move(_handler));
}

// Takes effect from the loop's next pass. It also turns off the sleep that paces a window, so only
// the renderer limits the speed.
void SetFixedStepInWindow(bool _fixed) {
    S().fixedStepInWindow = _fixed;
}

// An empty function removes the override, and so does a reset.
void SetFrameStepOverride(std::function<float(float)> _override) {
    S().stepOverride = std::move(_override);
}

// The caller gets the live object: the program entry parses into it before Start, and the drawing
// set-up reads it from there.
CommandLine& Options() {
    return S().commandLine;
}

}  // namespace Engine::Host
