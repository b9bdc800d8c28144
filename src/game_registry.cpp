#include "game_registry.h"

#include "economy/save_commands.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_list.h"
#include "game/names/layers.h"

namespace Games {

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.runCommand = Saves::RunSaveCommand;
    hooks.start = [](const Engine::CommandLine&) {
        Layers::DefineProjectLayers();
        // The auto-created singletons exist before the first scene.
        Vesk::RegisterSingletons();
        Vesk::SingletonBase::OnBeforeSceneLoad();
        return true;
    };
    return hooks;
}

}  // namespace Games
