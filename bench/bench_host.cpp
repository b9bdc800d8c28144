/*
 * Runs the engine headless for benchmarks: it starts the host, times single frames and counts the
 * allocations made while they are drawn. Two stage hooks share the file's variables: the first
 * notes the allocation counter, the second adds what it has grown by since. That total outlives a
 * HeadlessHost, so a caller subtracts the value it read before its own run.
 */
#include "bench_host.h"

#include "alloc_counter.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/scene/scene.h"

namespace Bench {

namespace {
long g_drawAllocations = 0;
long g_drawStart = 0;
}  // namespace

HeadlessHost::HeadlessHost(int _width, int _height, std::vector<std::string> _args) {
    // The reset comes first, as it would otherwise follow the settings below; the save folder,
    // options and screen size are then in place before Host::Start runs.
    Engine::ResetAll();
    auto save = std::filesystem::temp_directory_path() / "salon-bench-save";
    Engine::Paths::SetPersistentDir(save.string());
    _args.insert(_args.begin(), "--headless");
    Engine::Host::Options().Parse(_args);
    Engine::HostSettings settings;
    settings.headless = true;
    settings.width = _width;
    settings.height = _height;
    Engine::Platform::SetScreenSize(_width, _height);
    Engine::Platform::SetDpi(440.0f);
    m_started = Engine::Host::Start(settings);
    Engine::Render::Frame::SetDrawEveryFrame(true);
    // Stages are wiring that stays: hook these once. Tweens runs after the layout's stage,
    // Capture right after Draw.
    static bool hooked = false;
    // The flag is static because the hooks outlive this object. If a second host added them again,
    // a frame with 5 drawing allocations would add 10 to the total.
    if (!hooked) {
        hooked = true;
        Engine::Host::AddStage(Engine::HostStage::Tweens, [] { g_drawStart = Allocations(); });
        Engine::Host::AddStage(Engine::HostStage::Capture,
                               [] { g_drawAllocations += Allocations() - g_drawStart; });
    }
}

HeadlessHost::~HeadlessHost() {
    // Only a host that started is shut down; the reset below runs either way, since the
    // constructor changes engine state before it knows the result.
    if (m_started)
        Engine::Host::Shutdown();
    Engine::ResetAll();
}

double HeadlessHost::Frame() {
    auto start = std::chrono::steady_clock::now();
    Engine::Host::RunFrame(1.0f / 60.0f);
    // Reading one pixel waits for the frame to be finished, as a capture would.
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    // With no renderer the read is skipped, and the time covers RunFrame alone.
    if (SDL_Renderer* r = Engine::Render::Device::Sdl())
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

long HeadlessHost::DrawAllocations() const {
    return g_drawAllocations;
}

int HeadlessHost::Submissions() const {
    return Engine::Render::Device::Stats().geometrySubmissions;
}

void LoadScene(const std::string& _name) {
    Engine::SceneManager::LoadAsync(_name, Engine::LoadMode::Replace);
    // Loading advances as frames run. At most ten are run, and the function returns then whether
    // or not the scene has loaded.
    for (int i = 0; i < 10 && !Engine::SceneManager::IsLoaded(_name); ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
}

std::string SizeLabel(int _width, int _height) {
    // getenv gives null for an unset variable, which must not be appended to a string, hence
    // "unset".
    const char* threads = std::getenv("LP_NUM_THREADS");
    return std::to_string(_width) + "x" + std::to_string(_height) +
           " LP_NUM_THREADS=" + (threads ? threads : "unset");
}

}  // namespace Bench
