#include "game_registry.h"

#include "engine/demo/demo_scene.h"
#include "engine/scene/scene.h"

namespace Games {

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.start = [](const Engine::CommandLine&) {
        // Until the game scene exists, the engine's demo scene is what a run shows.
        Engine::Demo::Register();
        Engine::SceneManager::LoadAsync(Engine::Demo::kSceneName, Engine::LoadMode::Replace);
        return true;
    };
    return hooks;
}

}  // namespace Games
