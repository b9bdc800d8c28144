#include "game/game_scene.h"

#include <string>

#include "characters/salon_scenery.h"
#include "economy/desk.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/screenshots/vesk_screen_shot.h"
#include "game/game.h"
#include "game/names/scenes.h"

namespace Games {

void BuildGameScene(Engine::Scene&) {
    SalonScenery scenery = BuildSalonScenery();
    // The counter with the piggy bank and the week's calendar, and the VIP carpet.
    Economy::BuildDesk(scenery.characterCamera);
    Engine::Node::Create(std::string(Game::kClassName))->AddComponent<Game>();
    Engine::Node::Create("VeskScreenShot")->AddComponent<Vesk::VeskScreenShot>();
}

void RegisterGameScene() {
    Engine::SceneManager::Register(std::string(Scenes::Game), BuildGameScene);
}

}  // namespace Games
