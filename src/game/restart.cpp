#include "game/restart.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/save_commands.h"
#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/routines/routines.h"
#include "engine/scene/world.h"
#include "framework/saves/save_writer.h"

namespace Games::Restart {
namespace {

struct State {
    bool pending = false;
    std::function<void()> starter;
};

State& S() {
    static State state;
    static bool registered = [] {
        Engine::RegisterReset("Games::Restart", [] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// Engine stores that hold the game's own state: the stored preferences, scene loads asked
// for, routines and tweens started by game code. Everything else of the engine (window,
// paths, input, textures, the clock) carries on.
constexpr std::array<std::string_view, 5> kEngineStoresOfTheGame = {
    "Engine::Preferences", "Engine.SceneManager", "Engine.Routines", "Engine.Tweens",
    "Engine.Tweens.Log"};

void Perform() {
    State& s = S();
    if (!s.pending)
        return;
    s.pending = false;
    Engine::Log::Info("The player's data is erased and the game starts again");
    // Nothing the old game started may run again, and every node goes: a menu that saves on
    // its way out does so now, before the files are deleted.
    Engine::Routines::StopAll();
    Engine::World::Get().Clear();
    Vesk::Saves::SaveWriter::Flush();
    const std::vector<std::string> remaining = Saves::EraseSavedData();
    if (!remaining.empty()) {
        std::string names;
        for (const std::string& name : remaining)
            names += (names.empty() ? "" : ", ") + name;
        Engine::Log::Error("These saved files could not be deleted and remain: " + names);
    }
    // The reset below drops the starter with the rest of this module's state.
    std::function<void()> starter = std::move(s.starter);
    Engine::ResetWhere(DroppedOnRestart);
    S().starter = starter;
    if (starter)
        starter();
    else
        Engine::Log::Error("The game has nothing to start again with after the erase");
}

}  // namespace

bool DroppedOnRestart(const std::string& _resetName) {
    if (_resetName.rfind("Engine", 0) != 0)
        return true;
    for (std::string_view store : kEngineStoresOfTheGame) {
        if (_resetName == store)
            return true;
    }
    return false;
}

void SetStarter(std::function<void()> _start) {
    S().starter = std::move(_start);
}

void EraseAndRestart() {
    static bool wired = [] {
        Engine::Host::AddStage(Engine::HostStage::EndOfFrame, Perform);
        return true;
    }();
    (void)wired;
    S().pending = true;
}

bool Pending() {
    return S().pending;
}

}  // namespace Games::Restart
