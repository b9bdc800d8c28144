// Budget: every customer template of the cast arrives in the chair, headless at 1080x1920
// drawing every frame with LP_NUM_THREADS=2, with no frame after the first longer than 50 ms
// ("longest_ms", on frame "longest_at") and the process at no more than 150 MB resident once
// it sits there ("resident_mb"). One run per template, as `salon --customer NAME` makes it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_host.h"
#include "characters/character.h"
#include "characters/character_asset.h"
#include "engine/app/app.h"
#include "engine/app/frame_stats.h"
#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "game/game.h"
#include "game_registry.h"

namespace {

void BM_CustomerArrives(benchmark::State& _state, const std::string& _name) {
    for (auto _ : _state) {
        Engine::AppHooks hooks = Games::AppHooks();
        hooks.addOptions(Engine::Host::Options());
        Bench::HeadlessHost host(1080, 1920, {"--customer", _name});
        if (!host.Started() || !hooks.start(Engine::Host::Options())) {
            _state.SkipWithError("no renderer");
            return;
        }
        double longest = 0.0;
        int arrivedAt = -1;
        int longestAt = -1;
        for (int frame = 0; frame < 90 && !Engine::Host::QuitRequested(); ++frame) {
            const double ms = host.Frame();
            if (frame > 0 && ms > longest) {
                longest = ms;
                longestAt = frame;
            }
            Games::Levels::Level* level = Games::Game::CurrentLevel();
            if (arrivedAt < 0 && level && level->CurrentCharacter().Get())
                arrivedAt = frame;
        }
        _state.counters["longest_ms"] = longest;
        _state.counters["arrived_at"] = arrivedAt;
        _state.counters["longest_at"] = longestAt;
        _state.counters["resident_mb"] = Engine::FrameStats::ResidentMb();
    }
    _state.SetLabel(_name);
}

// One benchmark per authored template, so a template added to the data is measured too.
const bool kRegistered = [] {
    Engine::ResetAll();
    for (const std::string& name : Games::CharacterAssets::AuthoredNames())
        benchmark::RegisterBenchmark(("BM_CustomerArrives/" + name).c_str(), BM_CustomerArrives,
                                     name)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
