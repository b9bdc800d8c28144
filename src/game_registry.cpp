#include "game_registry.h"

#include "economy/save_commands.h"
#include "engine/demo/demo_scene.h"
#include "engine/scene/scene.h"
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
        // Until the game scene exists, the engine's demo scene is what a run shows.
        Engine::Demo::Register();
        Engine::SceneManager::LoadAsync(Engine::Demo::kSceneName, Engine::LoadMode::Replace);
        return true;
    };
    return hooks;
}

}  // namespace Games
