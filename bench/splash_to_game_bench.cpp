// Budget: from the splash screen to the game scene, headless at 1080x1920 drawing every frame
// with LP_NUM_THREADS=2, no frame after the first takes longer than 50 ms ("longest_ms"; the
// frame it happened in is "longest_at", the frame the game scene arrived "game_at").
// Budget: a customer's arrival (the sandbox's, until levels bring customers in) at 1080x1920,
// LP_NUM_THREADS=2: no frame of the first 60 after the first takes longer than 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_host.h"
#include "engine/app/app.h"
#include "engine/app/host.h"
#include "engine/scene/scene.h"
#include "game/names/scenes.h"
#include "game_registry.h"
#include "player_scene.h"

namespace {

void BM_SplashToGame(benchmark::State& _state) {
    const int width = static_cast<int>(_state.range(0));
    const int height = width * 16 / 9;
    for (auto _ : _state) {
        Engine::AppHooks hooks = Games::AppHooks();
        hooks.addOptions(Engine::Host::Options());
        Bench::HeadlessHost host(width, height);
        if (!host.Started() || !hooks.start(Engine::Host::Options())) {
            _state.SkipWithError("no renderer");
            return;
        }
        const std::string game(Games::Scenes::Game);
        double longest = 0.0, first = 0.0;
        int longestAt = 0, gameAt = -1;
        for (int frame = 0; frame < 400 && (gameAt < 0 || frame < gameAt + 120); ++frame) {
            double ms = host.Frame();
            if (frame == 0) {
                first = ms;
            } else if (ms > longest) {
                longest = ms;
                longestAt = frame;
            }
            if (gameAt < 0 && Engine::SceneManager::IsLoaded(game))
                gameAt = frame;
        }
        _state.counters["first_ms"] = first;
        _state.counters["longest_ms"] = longest;
        _state.counters["longest_at"] = longestAt;
        _state.counters["game_at"] = gameAt;
    }
    _state.SetLabel(Bench::SizeLabel(width, height));
}
BENCHMARK(BM_SplashToGame)->Arg(1080)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CustomerArrival(benchmark::State& _state) {
    const int width = static_cast<int>(_state.range(0));
    for (auto _ : _state) {
        Bench::PlayerScene scene(width, Bench::PlayerScene::Kind::Idle);
        if (!scene.Started()) {
            _state.SkipWithError("no renderer, or the sandbox did not start");
            return;
        }
        double longest = 0.0, first = 0.0;
        int longestAt = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            const double ms = scene.Frame();
            if (frame == 1) {
                first = ms;
            } else if (ms > longest) {
                longest = ms;
                longestAt = frame;
            }
        }
        _state.counters["first_ms"] = first;
        _state.counters["longest_ms"] = longest;
        _state.counters["longest_at"] = longestAt;
    }
    _state.SetLabel(Bench::SizeLabel(width, width * 16 / 9));
}
BENCHMARK(BM_CustomerArrival)->Arg(1080)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
