#include "game/game_scene.h"

#include <string>

#include "characters/decors.h"
#include "characters/salon_scenery.h"
#include "economy/player_progress.h"
#include "economy/desk.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/screenshots/vesk_screen_shot.h"
#include "game/game.h"
#include "game/names/scenes.h"

namespace Games {

void BuildGameScene(Engine::Scene&) {
    SalonScenery scenery = BuildSalonScenery();
    // The player's level shows its backdrop and hue from the first frame; every hand-over
    // sets them again.
    Saves::PlayerProgress* progress = Game::PlayerProgress();
    Decors::SetBackground(progress ? progress->Level() : 0);
    // The counter with the piggy bank and the week's calendar, and the VIP carpet.
    Economy::BuildDesk(scenery.characterCamera);
    Engine::Node::Create(std::string(Game::kClassName))->AddComponent<Game>();
    Engine::Node::Create("VeskScreenShot")->AddComponent<Vesk::VeskScreenShot>();
}

void RegisterGameScene() {
    Engine::SceneManager::Register(std::string(Scenes::Game), BuildGameScene);
}

}  // namespace Games
