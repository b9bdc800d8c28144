#pragma once

namespace Engine {
class Scene;
}

namespace Games {

// Registers the game scene "Game": the salon set and the session object.
void RegisterGameScene();
// What the game scene's builder makes.
void BuildGameScene(Engine::Scene& _scene);

}  // namespace Games
