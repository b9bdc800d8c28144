#pragma once

#include <cstdint>
#include <string>

#include <SDL.h>

namespace Engine::Render {

// The two ways frames get drawn. Pixels differ slightly between them, so tests compare with
// tolerances, never exact bytes across back-ends.
enum class Backend { None, OpenGL, Software };

struct DeviceSettings {
    bool headless = false;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // Skip OpenGL and draw with the software renderer (benchmarks, back-end comparisons).
    bool forceSoftware = false;
    std::string title = "Salon";
};

// Counters of the frame being drawn (reset when a frame begins).
struct FrameStats {
    int geometrySubmissions = 0;  // SDL_RenderGeometry calls
    int vertices = 0;
    int drawables = 0;       // renderers that submitted something
    int targetSwitches = 0;  // render targets entered and left
};

// The window (or hidden window / surface when headless) and its SDL_Renderer. SDL video must
// be initialised first; headless runs select SDL's "offscreen" driver before SDL_Init.
namespace Device {
// Opens the OpenGL renderer, or the software renderer with one log line when no OpenGL
// context can be had. Returns false (after logging why) when neither works.
bool Open(const DeviceSettings& _settings);
void Close();
bool IsOpen();
// Opened for a headless run (hidden window or surface).
bool Headless();
Backend GetBackend();
const char* BackendName(Backend _backend);
// Custom blend modes work and the frame has an alpha channel (the OpenGL path); masks need
// both.
bool SupportsMasks();

SDL_Renderer* Sdl();
SDL_Window* Window();
// Size of the frame in pixels, as SDL last reported it: read when the device opens, when the
// window changes and once at the start of every drawn frame.
int Width();
int Height();
void RefreshSize();
// Changes every time a device opens; GPU objects made for an older one are stale.
uint32_t Generation();

void Present();
FrameStats& Stats();

// A window asked for at _width × _height on a display with this usable area: the same size,
// or scaled down at its aspect until it fits (an unknown display, 0 × 0, changes nothing).
void FitWindow(int& _width, int& _height, int _displayWidth, int _displayHeight);
}  // namespace Device

}  // namespace Engine::Render
