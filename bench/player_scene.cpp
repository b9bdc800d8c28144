/*
 * Starts the game's sandbox on a headless host, optionally fed a recorded drag, and ranks measured
 * values. The constructor registers options, creates the host that parses them, seeds the random
 * generator, then applies the replay and starts the game.
 */
#include "player_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "engine/app/host.h"
#include "engine/input/replay.h"
#include "engine/random/random.h"
#include "game_registry.h"

namespace Bench {

namespace {

std::vector<std::string> Arguments(PlayerScene::Kind _kind) {
    std::vector<std::string> args = {"--sandbox", "ordinary", "--tool", "CircularSaw"};
    if (_kind == PlayerScene::Kind::Cutting) {
        args.push_back("--replay");
        args.push_back(SALON_BENCH_DIR "/saw_cut.rec");
    }
    return args;
}

}  // namespace

PlayerScene::PlayerScene(int _width, Kind _kind) {
    static const Engine::AppHooks hooks = Games::AppHooks();
    hooks.addOptions(Engine::Host::Options());  // before the host parses them
    m_host = std::make_unique<HeadlessHost>(_width, _width * 16 / 9, Arguments(_kind));
    if (!m_host->Started())
        return;
    Engine::Random::SetSeed(1);
    // The start hook runs only if applying the replay options returns an empty result; otherwise
    // Started() stays false.
    m_started = Engine::Replay::ApplyOptions(Engine::Host::Options()).empty() &&
                hooks.start(Engine::Host::Options());
}

double Percentile(std::vector<double> _values, double _share) {
    if (_values.empty())
        return 0.0;
    std::sort(_values.begin(), _values.end());
    // Nearest rank, zero-based: 450 values at 0.99 give ceil(445.5) - 1 = 445, the 446th smallest.
    const size_t at =
        std::min(_values.size() - 1, static_cast<size_t>(std::ceil(_share * _values.size())) - 1);
    return _values[at];
}

}  // namespace Bench
