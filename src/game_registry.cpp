#include "game_registry.h"

#include "economy/save_commands.h"

namespace Games {

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.runCommand = Saves::RunSaveCommand;
    hooks.start = [](const Engine::CommandLine&) { return true; };
    return hooks;
}

}  // namespace Games
