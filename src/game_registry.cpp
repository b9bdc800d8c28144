#include "game_registry.h"

#include "economy/save_commands.h"
#include "engine/demo/demo_scene.h"
#include "engine/scene/scene.h"
#include "engine/ui/gallery_scene.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_list.h"
#include "game/names/layers.h"

namespace Games {

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.runCommand = Saves::RunSaveCommand;
    hooks.addOptions = [](Engine::CommandLine& _cl) {
        _cl.Add({"--gallery", "", "show the interface widget gallery", nullptr});
    };
    hooks.start = [](const Engine::CommandLine& _cl) {
        Layers::DefineProjectLayers();
        // The auto-created singletons exist before the first scene.
        Vesk::RegisterSingletons();
        Vesk::SingletonBase::OnBeforeSceneLoad();
        // Until the game scene exists, the engine's demo scene is what a run shows.
        Engine::Demo::Register();
        Engine::UI::Gallery::Register();
        Engine::SceneManager::LoadAsync(
            _cl.Has("--gallery") ? Engine::UI::Gallery::kSceneName : Engine::Demo::kSceneName,
            Engine::LoadMode::Replace);
        return true;
    };
    return hooks;
}

}  // namespace Games
