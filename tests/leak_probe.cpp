// Sanitizer builds only: opens the headless OpenGL device, then leaks a surface and a font the
// way a fault of ours would. The leak check at exit must name both; the suppressions may hide
// only what the graphics driver allocates for itself. (tests/leak_probe.cmake runs it.)
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "engine/core/leak_check.h"
#include "engine/render/device.h"

namespace {

// Kept out of line, so the leak report names them.
[[gnu::noinline]] bool LeakASurface() {
    return SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32) != nullptr;
}
[[gnu::noinline]] bool LeakAFont(const char* _path) {
    return TTF_OpenFont(_path, 24) != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: leak_probe FONT\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
        return 2;
    Engine::Render::DeviceSettings settings;
    settings.headless = true;
    settings.width = 64;
    settings.height = 64;
    if (!Engine::Render::Device::Open(settings))
        return 2;
    std::printf("drawing with %s\n",
                Engine::Render::Device::BackendName(Engine::Render::Device::GetBackend()));
    if (!LeakASurface() || !LeakAFont(argv[1]))
        return 2;
    Engine::Render::Device::Close();
    TTF_Quit();
    SDL_Quit();
    return Engine::FinishProcess(0);
}
