#pragma once

namespace Engine {
class Node;
}

namespace Games {

class CharacterCamera;
class Decors;
class HairMeshPool;

// The set of the game scene: the main camera driven by the customer-framing rig, the salon
// background with its decor, and the strand pool.
struct SalonScenery {
    Engine::Node* mainCamera = nullptr;
    CharacterCamera* characterCamera = nullptr;
    Decors* decors = nullptr;
    HairMeshPool* hairMeshPool = nullptr;
};

SalonScenery BuildSalonScenery();
// Starts decoding the scenery's images off the main thread, so that the frame the game scene
// arrives in finds them ready (called while the splash shows).
void PreloadSceneryArt();

}  // namespace Games
