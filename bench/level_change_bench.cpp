// The real game from a new player's first start, headless, seeded, played by a driver that
// taps the screens' buttons by name and finishes each haircut with a finger down (the strands
// cut for it, as the tests do). Two runs:
//
// Budget, BM_LevelChange at 1080x1920 with LP_NUM_THREADS=2, every frame drawn: no frame of a
// level change is longer than 50 ms. A change is every frame from a customer's payment to the
// next customer ready to cut: "customer_max_ms" to an ordinary customer, "vip_max_ms" to the
// VIP, "level_max_ms" from the level end (photo, panel, prompts) to the next level's first
// customer. The tutorial and levels 1 to 3 are played.
//
// Report, BM_CoinsPerLevel at 270x480: the money after each of levels 1 to 20 ("coins_01" …)
// and "first_unlock" — the first level after which the cheapest random unlock of the tool shop
// is affordable. The player is seeded: each customer gets 0 to 24 wrong strands cut before the
// right ones (argument 1; argument 0 is a perfect player), declines every video, claims no
// photo bonus and takes the pig's plain payout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_host.h"
#include "characters/character.h"
#include "e2e/game_driver.h"
#include "economy/player_progress.h"
#include "engine/app/app.h"
#include "engine/app/host.h"
#include "engine/assets/paths.h"
#include "engine/random/random.h"
#include "engine/random/seeded_random.h"
#include "game/common.h"
#include "game/game.h"
#include "game_registry.h"
#include "shop/catalogue.h"

namespace {

using Phase = Games::Levels::Common::Phase;

// The game's options for a run; SALON_BENCH_STATS names a file for each frame's figures.
std::vector<std::string> Arguments() {
    std::vector<std::string> args{"--seed", "5", "--consent", "accepted"};
    if (const char* stats = std::getenv("SALON_BENCH_STATS")) {
        args.push_back("--stats");
        args.push_back(stats);
    }
    return args;
}

// A new player's game, started as the program starts it, on a headless host.
struct NewPlayer {
    std::unique_ptr<Bench::HeadlessHost> host;
    bool started = false;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("salon-level-bench-" + std::to_string(static_cast<long>(::getpid())));

    NewPlayer(int _width, int _height) {
        static const Engine::AppHooks hooks = Games::AppHooks();
        hooks.addOptions(Engine::Host::Options());
        host = std::make_unique<Bench::HeadlessHost>(_width, _height, Arguments());
        // A save folder of its own, empty: a new player, whatever else runs meanwhile.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        std::filesystem::create_directories(folder, error);
        Engine::Paths::SetPersistentDir(folder.string());
        started = host->Started() && hooks.start(Engine::Host::Options());
    }
};

// Taps through whatever the level end shows (the photo, a free tool, the rating prompt, the
// pig, the panel's continue); true once the next level's first customer may be cut with
// nothing left to answer.
bool ThroughTheLevelEnd(const Drive::Driver& _drive) {
    Games::Levels::Common* ended = Drive::Level();
    for (int i = 0; i < 60 * 30; ++i) {
        bool answered = false;
        for (const char* button : {"ButtonNo", "ButtonNoThank", "ButtonContinue"}) {
            if (Drive::FindNode(button)) {
                answered = true;
                _drive.Tap(button, 0.0f);
                break;
            }
        }
        if (!answered && Drive::Level() != ended && Drive::Cutting())
            return true;
        _drive.Frame();
    }
    return false;
}

void BM_LevelChange(benchmark::State& _state) {
    for (auto _ : _state) {
        NewPlayer game(1080, 1920);
        if (!game.started) {
            _state.SkipWithError("no renderer");
            return;
        }
        enum Kind { kNone, kCustomer, kVip, kLevel };
        Kind kind = kNone;
        double worst[4] = {0, 0, 0, 0};
        int worstAt[4] = {0, 0, 0, 0};
        int changes[4] = {0, 0, 0, 0};
        int frame = 0;
        Drive::Driver drive([&] {
            const double ms = game.host->Frame();
            ++frame;
            if (ms > worst[kind]) {
                worst[kind] = ms;
                worstAt[kind] = frame;
            }
        });
        drive.corner = {20.0f, 1900.0f};
        if (!drive.RunUntil(Drive::Cutting, 20.0f)) {
            _state.SkipWithError("the game did not reach its first customer");
            return;
        }
        kind = kNone;
        while (Games::Game::PlayerProgress()->Level() <= 3) {
            Games::Levels::Common* level = Drive::Level();
            const bool last = level->NumberOfCharacterDone() + 1 == level->NumberOfCharacterToDo();
            const bool nextIsVip =
                level->NumberOfCharacterDone() + 2 == level->NumberOfCharacterToDo() &&
                level->NumberOfCharacterToDo() > 2;
            kind = last ? kLevel : nextIsVip ? kVip : kCustomer;
            drive.Finish(0);
            ++changes[kind];
            const bool ready =
                last ? ThroughTheLevelEnd(drive) : drive.RunUntil(Drive::Cutting, 10.0f);
            kind = kNone;
            if (!ready) {
                _state.SkipWithError("the level flow stopped");
                return;
            }
        }
        _state.counters["customer_max_ms"] = worst[kCustomer];
        _state.counters["vip_max_ms"] = worst[kVip];
        _state.counters["level_max_ms"] = worst[kLevel];
        _state.counters["cutting_max_ms"] = worst[kNone];
        _state.counters["changes"] = changes[kCustomer] + changes[kVip] + changes[kLevel];
        // Frame numbers of the worst frames, to read beside a --stats file of the run.
        _state.counters["customer_worst_at"] = worstAt[kCustomer];
        _state.counters["vip_worst_at"] = worstAt[kVip];
        _state.counters["level_worst_at"] = worstAt[kLevel];
    }
    _state.SetLabel(Bench::SizeLabel(1080, 1920));
}
BENCHMARK(BM_LevelChange)->Iterations(1)->Unit(benchmark::kMillisecond);

int CheapestToolUnlock() {
    int cheapest = 0;
    if (Shops::Selectable* tools = Games::Game::ShopCutter()) {
        for (const auto& group : tools->Groups())
            if (auto* coin = dynamic_cast<Shops::Coin*>(group.get()))
                cheapest = cheapest == 0 ? coin->Cost() : std::min(cheapest, coin->Cost());
    }
    return cheapest;
}

void BM_CoinsPerLevel(benchmark::State& _state) {
    const bool careless = _state.range(0) != 0;
    for (auto _ : _state) {
        NewPlayer game(270, 480);
        if (!game.started) {
            _state.SkipWithError("no renderer");
            return;
        }
        Drive::Driver drive([&] { game.host->Frame(); });
        drive.corner = {10.0f, 470.0f};
        if (!drive.RunUntil(Drive::Cutting, 20.0f)) {
            _state.SkipWithError("the game did not reach its first customer");
            return;
        }
        Engine::SeededRandom player(11);
        const int price = CheapestToolUnlock();
        int firstUnlock = 0;
        std::printf("level  customers  money\n");
        while (Games::Game::PlayerProgress()->Level() <= 20) {
            Games::Levels::Common* level = Drive::Level();
            const int number = Games::Game::PlayerProgress()->Level();
            const int customers = level->NumberOfCharacterToDo();
            const bool last = level->NumberOfCharacterDone() + 1 == customers;
            const int wrong = careless ? player.Range(0, 25) : 0;
            if (drive.Finish(wrong)) {  // lost: decline the second chance, the level restarts
                if (!drive.Tap("ButtonNo", 10.0f) || !drive.RunUntil(Drive::Cutting, 10.0f)) {
                    _state.SkipWithError("the second chance did not end");
                    return;
                }
                continue;
            }
            level = nullptr;  // the level end lets the copy go
            if (!(last ? ThroughTheLevelEnd(drive) : drive.RunUntil(Drive::Cutting, 10.0f))) {
                _state.SkipWithError("the level flow stopped");
                return;
            }
            if (!last || number == 0)
                continue;
            const int money = Drive::Money();
            char name[16];
            std::snprintf(name, sizeof name, "coins_%02d", number);
            _state.counters[name] = money;
            std::printf("%5d  %9d  %5d\n", number, customers, money);
            if (firstUnlock == 0 && money >= price)
                firstUnlock = number;
        }
        _state.counters["unlock_price"] = price;
        _state.counters["first_unlock"] = firstUnlock;
    }
    _state.SetLabel(careless ? "0 to 24 wrong strands a customer" : "perfect player");
}
BENCHMARK(BM_CoinsPerLevel)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
