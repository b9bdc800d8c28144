// Budgets of the built-in player, headless at 540x960 as `salon --headless --autoplay` runs
// (nothing drawn but the frames captures ask for):
// - a frame of game logic while it cuts (the customer, the cutting tool's sweeps, the progress
//   bar, the wallet, the vignette, the tweens and the bot itself) takes at most 0.08 ms at the
//   median ("p50_ms"; "strands" is the mean count on the customers cut);
// - `--autoplay --levels 20` plays at least 200 times faster than real time ("speedup": game
//   seconds over real seconds, start-up included).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "bench_host.h"
#include "characters/character.h"
#include "cutters/cutter.h"
#include "engine/app/app.h"
#include "engine/app/host.h"
#include "engine/render/frame.h"
#include "game/common.h"
#include "game/game.h"
#include "game_registry.h"
#include "player_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

bool StartAutoplay(Bench::HeadlessHost& _host, const Engine::AppHooks& _hooks) {
    Engine::Render::Frame::SetDrawEveryFrame(false);
    return _host.Started() && _hooks.start(Engine::Host::Options());
}

Engine::AppHooks Hooks() {
    Engine::AppHooks hooks = Games::AppHooks();
    hooks.addOptions(Engine::Host::Options());
    return hooks;
}

// The customer in the chair while the tool is on its hair, or none.
const Games::Character* BeingCut() {
    auto* level = dynamic_cast<Games::Levels::Common*>(Games::Game::CurrentLevel());
    const Games::Character* customer = level ? level->CurrentCharacter().Get() : nullptr;
    const Games::Cutter* cutter = Games::Cutter::LoadedCutter();
    if (!customer || !cutter || !cutter->Cutting() || !customer->OnStateCutStarted())
        return nullptr;
    return customer;
}

void BM_AutoplayCuttingFrame(benchmark::State& _state) {
    const Engine::AppHooks hooks = Hooks();
    Bench::HeadlessHost host(540, 960, {"--autoplay", "--levels", "100000", "--seed", "7"});
    if (!StartAutoplay(host, hooks)) {
        _state.SkipWithError("no renderer");
        return;
    }
    std::vector<double> times;
    double strands = 0.0;
    for (auto _ : _state) {
        // Frames run until one starts with the tool on the hair; that one is timed.
        for (int guard = 0; guard < 1000000; ++guard) {
            const Games::Character* customer = BeingCut();
            const auto start = Clock::now();
            Engine::Host::RunFrame(1.0f / 60.0f);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (customer) {
                _state.SetIterationTime(seconds);
                times.push_back(seconds * 1000.0);
                strands += static_cast<double>(customer->HairMeshCache().size());
                break;
            }
        }
    }
    _state.counters["p50_ms"] = Bench::Percentile(times, 0.5);
    _state.counters["p99_ms"] = Bench::Percentile(times, 0.99);
    _state.counters["strands"] = times.empty() ? 0.0 : strands / static_cast<double>(times.size());
    Autoplay::Finish();
}
BENCHMARK(BM_AutoplayCuttingFrame)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_AutoplayLevels(benchmark::State& _state) {
    const int levels = static_cast<int>(_state.range(0));
    for (auto _ : _state) {
        const auto start = Clock::now();
        const Engine::AppHooks hooks = Hooks();
        Bench::HeadlessHost host(540, 960,
                                 {"--autoplay", "--levels", std::to_string(levels), "--seed", "7"});
        if (!StartAutoplay(host, hooks)) {
            _state.SkipWithError("no renderer");
            return;
        }
        while (Autoplay::Running() && !Engine::Host::QuitRequested())
            Engine::Host::RunFrame(1.0f / 60.0f);
        const double real = std::chrono::duration<double>(Clock::now() - start).count();
        const Autoplay::Summary* summary = Autoplay::Current();
        const double game = summary ? summary->gameSeconds : 0.0;
        _state.counters["levels"] = summary ? summary->levels : 0;
        _state.counters["errors"] = summary ? static_cast<double>(summary->errors) : -1.0;
        _state.counters["game_s"] = game;
        _state.counters["real_s"] = real;
        _state.counters["speedup"] = real > 0.0 ? game / real : 0.0;
    }
}
BENCHMARK(BM_AutoplayLevels)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
