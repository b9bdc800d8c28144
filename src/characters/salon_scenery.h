#pragma once

namespace Engine {
class Node;
}

namespace Games {

class CharacterCamera;
class Decors;

// The set of the game scene: the main camera driven by the customer-framing rig, and the salon
// background with its decor.
struct SalonScenery {
    Engine::Node* mainCamera = nullptr;
    CharacterCamera* characterCamera = nullptr;
    Decors* decors = nullptr;
};

SalonScenery BuildSalonScenery();

}  // namespace Games
