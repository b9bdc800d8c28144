#pragma once

#include <functional>
#include <string>

#include <SDL.h>

#include "engine/app/options.h"

namespace Engine {

// Points of the frame where modules plug in their work. The frame runs:
// events → BeforeFrame → physics steps → scene loads → per-frame walk → Routines → Tweens →
// late walk → Draw → Capture → Present → deferred destruction → EndOfFrame.
enum class HostStage {
    BeforeFrame,
    Routines,
    Tweens,
    Draw,
    Capture,
    Present,
    EndOfFrame,
    Shutdown
};

struct HostSettings {
    bool headless = false;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    long frames = -1;                     // -1: until the window is closed
    float fixedFrameStep = 1.0f / 60.0f;  // used headless; 0 means real time
};

// The host loop. Game code never calls it; main() and tests do.
namespace Host {
inline constexpr int kMaxPhysicsStepsPerFrame = 8;

// Opens SDL (the off-screen video driver when headless). Returns false, after one line in the
// log, when no display is available without --headless.
bool Start(const HostSettings& _settings);
// Runs frames until the frame count is reached or the player quits.
void Run();
void Shutdown();

// One whole frame of _delta real seconds (tests and replays call this directly).
void RunFrame(float _delta);
void RequestQuit();
bool QuitRequested();
// What the process exits with once the run ends: 0 unless something failed. The first failure
// reported wins.
void SetExitStatus(int _status);
int ExitStatus();
// The player asks to quit: the window's close button, Ctrl+Q, or the system's quit.
bool IsQuitEvent(const SDL_Event& _event);
const HostSettings& Settings();
bool Headless();
// Physics steps run by the latest frame.
int LastPhysicsSteps();

void AddStage(HostStage _stage, std::function<void()> _work);
void AddEventHandler(std::function<void(const SDL_Event&)> _handler);
// A window steps the fixed frame step too, without waiting for real time (an automatic player
// followed at a glance).
void SetFixedStepInWindow(bool _fixed);
// Lets a module choose the length of the next frame (replays use the recorded steps).
void SetFrameStepOverride(std::function<float(float _measured)> _override);
// The command line every module adds its options to.
CommandLine& Options();
}  // namespace Host

}  // namespace Engine
