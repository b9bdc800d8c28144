// Budget: a steady frame of the game scene and of the interface gallery (update side, as a
// headless run without drawing steps them) makes no heap allocation: the "allocations"
// counter (per frame) must stay 0.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/app/host.h"
#include "engine/assets/paths.h"
#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/saves/save_writer.h"
#include "game_registry.h"

namespace {

// Starts the game as the program does with these options, then lets it settle for ten
// seconds of frames (splash, scene loads, opening animations).
void StartAndSettle(const std::vector<std::string>& _args) {
    Engine::ResetAll();
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("salon-bench-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(folder);
    Engine::Paths::SetPersistentDir(folder);
    static const Engine::AppHooks hooks = [] {
        Engine::AppHooks h = Games::AppHooks();
        h.addOptions(Engine::Host::Options());
        return h;
    }();
    Engine::Host::Options().Parse(_args);
    hooks.start(Engine::Host::Options());
    for (int i = 0; i < 600; ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
}

void SteadyFrames(benchmark::State& _state, const std::vector<std::string>& _args) {
    StartAndSettle(_args);
    long allocations = 0;
    for (auto _ : _state) {
        long before = Bench::Allocations();
        Engine::Host::RunFrame(1.0f / 60.0f);
        allocations += Bench::Allocations() - before;
    }
    double frames = static_cast<double>(_state.iterations());
    _state.counters["allocations"] = static_cast<double>(allocations) / frames;
    // What the frame steps: the live nodes and components.
    _state.counters["objects"] = Engine::Handles::LiveCount();
    Vesk::Saves::SaveWriter::Flush();
    Engine::ResetAll();
}

void BM_SteadyFrameGame(benchmark::State& _state) {
    SteadyFrames(_state, {});
}
BENCHMARK(BM_SteadyFrameGame)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameGallery(benchmark::State& _state) {
    SteadyFrames(_state, {"--gallery"});
}
BENCHMARK(BM_SteadyFrameGallery)->Unit(benchmark::kMicrosecond);

}  // namespace
