/*
 * Owns the single window or surface and the SDL renderer that frames are drawn with. Open tries
 * OpenGL first unless told otherwise, falls back to the software renderer, and then publishes the
 * frame size; Close tears down whatever exists and also serves as the cleanup for a failed Open.
 * Handles, back-end, size and counters live in one shared state, while the open flag and the
 * generation sit outside it. Callers draw through Sdl() and end each frame with Present, which
 * does nothing while there is no renderer.
 */
#include "engine/render/device.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/platform.h"
#include "engine/core/leak_check.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Render::Device {
namespace {

// Plain globals with no destructor: textures held by other statics ask for them while the
// program exits, after function-local statics may be gone.
constinit uint32_t g_generation = 0;
constinit bool g_open = false;

// The three SDL pointers are owned here and released by Close. A headless software device has a
// surface and no window; the other setups have a window and no surface.
struct DeviceState {
    DeviceSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless software target
    Backend backend = Backend::None;
    FrameStats stats;
    int width = 0;
    int height = 0;
    bool frameAlpha = false;  // the frame has an alpha channel (masks cut through it)
    void (*glFinish)() = nullptr;
};

DeviceState& D() {
    static DeviceState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Only the counters are reset: the window and renderer outlive a reset, so GPU objects and
        // the generation stay valid.
        RegisterReset("Engine.Render.Device", [] { D().stats = {}; });
    }
    return state;
}

// A window no larger than the display it opens on.
SDL_Window* CreateWindow(const DeviceSettings& _settings, Uint32 _flags) {
    int width = _settings.width, height = _settings.height;
    SDL_Rect usable{};
    // Fullscreen skips the fitting, and if the display cannot be queried the asked size is used as
    // it is.
    if (!_settings.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        FitWindow(width, height, usable.w, usable.h);
        if (width != _settings.width || height != _settings.height) {
            Log::Info("The window opens at " + std::to_string(width) + "x" +
                      std::to_string(height) + " to fit the display (" + std::to_string(usable.w) +
                      "x" + std::to_string(usable.h) + " usable), not at the asked " +
                      std::to_string(_settings.width) + "x" + std::to_string(_settings.height));
        }
    }
    return SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            width, height, _flags);
}

// Hints and GL attributes come before any creation call because SDL reads them while it makes the
// window and the renderer. On failure nothing is left behind, so OpenSoftware can start from null
// pointers.
bool OpenOpenGl(DeviceState& _d) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Choosing the driver by name turns batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Masks keep their coverage in the frame's alpha for the moment they draw.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // Nothing draws with depth or stencil: a frame without them spares a screen-sized buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (_d.settings.headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        if (_d.settings.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // A headless window bypasses the fitting, so the size of its frames does not depend on the
    // machine's display.
    if (_d.settings.headless) {
        _d.window =
            SDL_CreateWindow(_d.settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, _d.settings.width, _d.settings.height, flags);
    } else {
        _d.window = CreateWindow(_d.settings, flags);
    }
    if (!_d.window)
        return false;
    _d.renderer =
        SDL_CreateRenderer(_d.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The driver hint is only a preference and SDL may hand back another accelerated driver, so
    // the name is checked and anything but OpenGL is discarded.
    SDL_RendererInfo info{};
    if (_d.renderer && SDL_GetRendererInfo(_d.renderer, &info) == 0 &&
        std::string(info.name) == "opengl") {
        _d.backend = Backend::OpenGL;
        int alpha = 0;
        // The 8 alpha bits asked for above are a request, so what was really granted is read back;
        // a failed query counts as no alpha.
        _d.frameAlpha = SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &alpha) == 0 && alpha >= 8;
        return true;
    }
    // The renderer goes before the window it draws to.
    if (_d.renderer)
        SDL_DestroyRenderer(_d.renderer);
    _d.renderer = nullptr;
    SDL_DestroyWindow(_d.window);
    _d.window = nullptr;
    return false;
}

// On failure this returns with whatever it had already made still in _d; Open then calls Close to
// release it.
bool OpenSoftware(DeviceState& _d) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (_d.settings.headless) {
        _d.surface = SDL_CreateRGBSurfaceWithFormat(0, _d.settings.width, _d.settings.height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
        if (!_d.surface)
            return false;
        // The renderer draws straight into this surface's memory, so the surface has to outlive
        // it.
        _d.renderer = SDL_CreateSoftwareRenderer(_d.surface);
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (_d.settings.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        _d.window = CreateWindow(_d.settings, flags);
        if (!_d.window)
            return false;
        _d.renderer = SDL_CreateRenderer(_d.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_d.renderer)
        return false;
    _d.backend = Backend::Software;
    return true;
}

}  // namespace

bool Open(const DeviceSettings& _settings) {
    DeviceState& d = D();
    // Opening again replaces the current device, so objects made with the old renderer must be
    // recreated.
    if (d.renderer)
        Close();
    d.settings = _settings;
    bool ok = false;
    if (!_settings.forceSoftware) {
        ok = OpenOpenGl(d);
        KeepLoadedLibrariesForLeakCheck();
        if (!ok) {
            Log::Warning(std::string("No OpenGL context could be had (") + SDL_GetError() +
                         "): drawing with the software renderer");
        }
    }
    if (!ok)
        ok = OpenSoftware(d);
    if (!ok) {
        Log::Error(std::string("No renderer could be created: ") + SDL_GetError());
        Close();
        return false;
    }
    // SDL's default for untextured drawing ignores alpha; blending makes translucent fills show
    // what is under them.
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    ++g_generation;
    g_open = true;
    // The size is read before it is passed on, since Width() and Height() only return the stored
    // values.
    RefreshSize();
    Platform::SetScreenSize(Width(), Height());
    return true;
}

// Each handle is checked, so this also handles a half-opened device or one already closed. The
// settings are kept, so Headless() goes on answering for the last Open.
void Close() {
    DeviceState& d = D();
    if (d.renderer)
        SDL_DestroyRenderer(d.renderer);
    if (d.surface)
        SDL_FreeSurface(d.surface);
    if (d.window)
        SDL_DestroyWindow(d.window);
    d.renderer = nullptr;
    d.surface = nullptr;
    d.window = nullptr;
    d.backend = Backend::None;
    d.frameAlpha = false;
    d.width = d.height = 0;
    // The function pointer was looked up for the context that is now gone, so the next device has
    // to look it up again.
    d.glFinish = nullptr;
    // Closing counts too: a first Open gives 1, Close gives 2 and the next Open 3, so objects from
    // the first device are already stale between the two.
    ++g_generation;
    g_open = false;
}

bool IsOpen() {
    return g_open;
}
bool Headless() {
    return D().settings.headless;
}
Backend GetBackend() {
    return D().backend;
}

const char* BackendName(Backend _backend) {
    switch (_backend) {
        case Backend::OpenGL:
            return "OpenGL";
        case Backend::Software:
            return "software";
        default:
            return "none";
    }
}

bool SupportsMasks() {
    return D().backend == Backend::OpenGL && D().frameAlpha;
}
SDL_Renderer* Sdl() {
    return D().renderer;
}
SDL_Window* Window() {
    return D().window;
}

int Width() {
    return D().width;
}

int Height() {
    return D().height;
}

void RefreshSize() {
    DeviceState& d = D();
    // Zeroing first means that without a renderer the size reads 0 x 0, not that of an earlier
    // device.
    d.width = d.height = 0;
    if (d.renderer)
        SDL_GetRendererOutputSize(d.renderer, &d.width, &d.height);
}

uint32_t Generation() {
    return g_generation;
}

void Present() {
    DeviceState& d = D();
    if (!d.renderer)
        return;
    SDL_RenderPresent(d.renderer);
    // A hidden window has no buffers to swap, so nothing tells the GL driver that a frame is
    // over; Mesa's CPU rasteriser then keeps what it drew frame after frame and its memory
    // grows by megabytes a second. Finishing each frame lets it go.
    if (d.backend == Backend::OpenGL && d.settings.headless) {
        // Looked up on the first headless frame and then kept until Close; if the lookup fails, it
        // is tried again on the next frame.
        if (!d.glFinish)
            d.glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        if (d.glFinish)
            d.glFinish();
    }
}

FrameStats& Stats() {
    return D().stats;
}

void FitWindow(int& _width, int& _height, int _displayWidth, int _displayHeight) {
    if (_displayWidth <= 0 || _displayHeight <= 0 || _width <= 0 || _height <= 0)
        return;
    // Windows are only ever shrunk: one that already fits is not enlarged to fill the display.
    if (_width <= _displayWidth && _height <= _displayHeight)
        return;
    // The tighter side decides: 540 x 960 on a usable 1920 x 900 gives min(3.56, 0.9375) = 0.9375,
    // so the window becomes 506 x 900.
    const double scale = std::min(static_cast<double>(_displayWidth) / _width,
                                  static_cast<double>(_displayHeight) / _height);
    // The lower clamp matters for extreme shapes: 5000 x 2 on 1000 x 1000 scales by 0.2, and the
    // height of 0.4 would round to 0 but is held at 1.
    _width = std::clamp(static_cast<int>(std::lround(_width * scale)), 1, _displayWidth);
    _height = std::clamp(static_cast<int>(std::lround(_height * scale)), 1, _displayHeight);
}

}  // namespace Engine::Render::Device
