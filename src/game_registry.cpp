#include "game_registry.h"

#include "economy/save_commands.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_list.h"

namespace Games {

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.runCommand = Saves::RunSaveCommand;
    hooks.start = [](const Engine::CommandLine&) {
        // The auto-created singletons exist before the first scene.
        Vesk::RegisterSingletons();
        Vesk::SingletonBase::OnBeforeSceneLoad();
        return true;
    };
    return hooks;
}

}  // namespace Games
