// The coins of the first two weeks: the whole game from a fresh save, headless and seeded,
// played level after level from the tutorial to level 12. Every customer is cut, every other
// one perfectly; each photo, prompt and offer of a tool is declined; the pig's claim is
// answered "No thanks" (argument 0) or with the watched video (argument 1).
//
//   build/salon_bench --benchmark_filter=WeekCoins
//
// prints a line per level: its customers, what they paid, the share the pig took on top,
// what the pig held at the level's end and what it paid out. The counters are the totals.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_host.h"
#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "economy/desk_flow.h"
#include "economy/open_the_pig.h"
#include "economy/piggy_savings.h"
#include "economy/player_progress.h"
#include "engine/app/app.h"
#include "engine/app/host.h"
#include "engine/assets/paths.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "framework/device/event_system_manager.h"
#include "game/common.h"
#include "game/game.h"
#include "game_registry.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/free_tool.h"
#include "screens/magic_menu.h"
#include "screens/picture.h"
#include "screens/rate_app.h"

namespace {

using Games::Character;
using Games::Game;
using Games::HairMesh;
using Games::Levels::Common;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kLastLevel = 12;
// Ten minutes of game at most: a run that stalls on a screen nobody answers ends.
constexpr int kMaxFrames = 60 * 60 * 10;
const Engine::Vector2 kCorner{10.0f, kHeight - 10.0f};

struct LevelRow {
    int32_t level = 0;
    int32_t customers = 0;
    int32_t paid = 0;
    int64_t intoPig = 0;
    int32_t pigHolds = 0;
    int64_t pigPaid = 0;
    int32_t other = 0;  // any other coins of the level (gifts)
};

Common* Level() {
    return dynamic_cast<Common*>(Game::CurrentLevel());
}
int32_t Money() {
    Saves::PlayerProgress* progress = Game::PlayerProgress();
    return progress ? progress->Money() : 0;
}

// Every strand to cut, and one to keep as well when the cut is not to be perfect; the finger
// is down in a corner meanwhile, so the tool reports the haircut when it lifts.
void CutCustomer(Bench::HeadlessHost& _host, Character& _customer, bool _perfect) {
    Engine::Input::InjectDown(1, kCorner);
    _host.Frame();
    if (!_perfect) {
        for (const auto& ref : std::vector<Engine::Ref<HairMesh>>(_customer.HairMeshes())) {
            HairMesh* strand = ref.Get();
            if (strand && strand->CutType() == HairMesh::CutTypes::No) {
                strand->Cut();
                break;
            }
        }
    }
    for (const auto& ref : std::vector<Engine::Ref<HairMesh>>(_customer.HairMeshToCuts()))
        if (HairMesh* strand = ref.Get(); strand && strand->GetNode().ActiveSelf())
            strand->Cut();
    _customer.AnalyseHairCut();
    Engine::Input::InjectUp(1, kCorner);
    _host.Frame();
}

// The screens between levels, answered as a player in a hurry would. True when one was.
bool AnswerScreens(bool _watch, const Menus::OpenThePig*& _answeredPig) {
    if (!Vesk::EventSystemManager::ClickEnabled())
        return false;
    if (Menus::OpenThePig* pig = Menus::OpenThePig::instanceTyped()) {
        if (_answeredPig == pig)
            return false;
        _answeredPig = pig;
        _watch ? pig->ButtonMultiplicator() : pig->ButtonNoThank();
        return true;
    }
    _answeredPig = nullptr;
    if (Menus::Picture* photo = Menus::Picture::instanceTyped(); photo && !photo->IsUnloading()) {
        photo->ButtonNo();
        return true;
    }
    if (Menus::RateApp* rate = Menus::RateApp::instanceTyped(); rate && !rate->IsUnloading()) {
        rate->ButtonNo();
        return true;
    }
    if (Menus::FreeTool* tool = Menus::FreeTool::instanceTyped(); tool && !tool->IsUnloading()) {
        tool->ButtonNo();
        return true;
    }
    if (Menus::Continue* more = Menus::Continue::instanceTyped(); more && !more->IsUnloading()) {
        more->ButtonNo();
        return true;
    }
    return false;
}

void BM_WeekCoins(benchmark::State& _state) {
    const bool watch = _state.range(0) != 0;
    for (auto _ : _state) {
        static const Engine::AppHooks hooks = Games::AppHooks();
        hooks.addOptions(Engine::Host::Options());
        Bench::HeadlessHost host(
            kWidth, kHeight,
            {"--seed", "34", "--consent", "accepted", "--ads", "always", "--ads-speed", "20"});
        // A fresh save of its own, whatever other runs left behind.
        auto save = std::filesystem::temp_directory_path() /
                    ("salon-week-coins-" + std::to_string(getpid()));
        std::filesystem::remove_all(save);
        Engine::Paths::SetPersistentDir(save.string());
        if (!host.Started() || !hooks.start(Engine::Host::Options())) {
            _state.SkipWithError("no renderer, or the game did not start");
            return;
        }
        Engine::Random::SetSeed(34);

        std::vector<LevelRow> rows;
        LevelRow row;
        const Common* seen = nullptr;
        const Common* finished = nullptr;
        const Menus::OpenThePig* answeredPig = nullptr;
        Engine::Ref<Character> lastCut;
        int32_t levelMoney = 0;
        int64_t savedIn = 0, paidOut = 0;
        int frames = 0;
        for (; frames < kMaxFrames; ++frames) {
            Common* level = Level();
            if (level && level != seen && level->CurrentPhase() == Common::Phase::Cutting) {
                seen = level;
                row = {};
                row.level = Game::PlayerProgress()->Level();
                row.customers = level->NumberOfCharacterToDo();
                levelMoney = Money();
                savedIn = Economy::DeskFlow::Tally().savedIn;
                paidOut = Economy::DeskFlow::Tally().paidOut;
            }
            if (level && level == seen && level != finished &&
                level->CurrentPhase() == Common::Phase::Cutting) {
                Character* customer = level->CurrentCharacter().Get();
                if (customer && customer != lastCut.Get()) {
                    lastCut = Engine::Ref<Character>(customer);
                    const int32_t before = Money();
                    CutCustomer(host, *customer, level->NumberOfCharacterDone() % 2 == 0);
                    row.paid += Money() - before;
                    continue;
                }
            }
            if (Menus::MagicMenu* panel = Menus::MagicMenu::instanceTyped();
                panel && seen && finished != seen && Vesk::EventSystemManager::ClickEnabled()) {
                // The level is over: its row is complete once the panel is up.
                finished = seen;
                const Economy::DeskFlow::PigTally& tally = Economy::DeskFlow::Tally();
                row.intoPig = tally.savedIn - savedIn;
                row.pigPaid = tally.paidOut - paidOut;
                row.pigHolds = Economy::DeskFlow::Savings().Coins();
                row.other = Money() - levelMoney - row.paid - static_cast<int32_t>(row.pigPaid);
                rows.push_back(row);
                if (row.level >= kLastLevel)
                    break;
                panel->ButtonContinue();
            }
            AnswerScreens(watch, answeredPig);
            host.Frame();
        }

        std::printf("\nclaim answered %s\n",
                    watch ? "with the watched video (x5)" : "No thanks (x1)");
        std::printf("%5s %9s %5s %8s %9s %8s %6s\n", "level", "customers", "paid", "into pig",
                    "pig holds", "pig paid", "other");
        int64_t paid = 0, intoPig = 0, pigPaid = 0;
        for (const LevelRow& r : rows) {
            std::printf("%5d %9d %5d %8lld %9d %8lld %6d\n", r.level, r.customers, r.paid,
                        static_cast<long long>(r.intoPig), r.pigHolds,
                        static_cast<long long>(r.pigPaid), r.other);
            paid += r.paid;
            intoPig += r.intoPig;
            pigPaid += r.pigPaid;
        }
        std::printf("total paid %lld, into the pig %lld, the pig paid %lld, frames %d\n\n",
                    static_cast<long long>(paid), static_cast<long long>(intoPig),
                    static_cast<long long>(pigPaid), frames);
        _state.counters["levels"] = static_cast<double>(rows.size());
        _state.counters["paid"] = static_cast<double>(paid);
        _state.counters["into_pig"] = static_cast<double>(intoPig);
        _state.counters["pig_paid"] = static_cast<double>(pigPaid);
        std::filesystem::remove_all(save);
        if (rows.empty() || rows.back().level < kLastLevel)
            _state.SkipWithError("the run stalled before the last level's end");
    }
}
BENCHMARK(BM_WeekCoins)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
