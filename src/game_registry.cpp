#include "game_registry.h"

#include <string>

#include "economy/save_commands.h"
#include "engine/demo/demo_scene.h"
#include "engine/scene/scene.h"
#include "engine/ui/gallery_scene.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_list.h"
#include "game/game_scene.h"
#include "game/names/layers.h"
#include "game/names/scenes.h"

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
        // Until the splash screen exists the game scene opens directly; the engine's demo scene
        // comes in beside it so a run still shows something until the screens are built.
        RegisterGameScene();
        Engine::Demo::Register();
        Engine::UI::Gallery::Register();
        if (_cl.Has("--gallery")) {
            Engine::SceneManager::LoadAsync(Engine::UI::Gallery::kSceneName,
                                            Engine::LoadMode::Replace);
        } else {
            Engine::SceneManager::LoadAsync(std::string(Scenes::Game), Engine::LoadMode::Replace);
            Engine::SceneManager::LoadAsync(Engine::Demo::kSceneName, Engine::LoadMode::Additive);
        }
        return true;
    };
    return hooks;
}

}  // namespace Games
