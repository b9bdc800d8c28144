#include "game_registry.h"

namespace Games {

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.start = [](const Engine::CommandLine&) { return true; };
    return hooks;
}

}  // namespace Games
