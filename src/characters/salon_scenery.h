#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The backdrops of the rotation as authored: their image files in the order the levels show
// them (never empty: the first salon when none is listed), their density and hue count.
struct SalonBackdrops {
    std::vector<std::string> paths;
    float pixelsPerUnit = 50.0f;
    int32_t numberOfColor = 10;
};
SalonBackdrops ReadSalonBackdrops();

SalonScenery BuildSalonScenery();
// Starts decoding the scenery's images off the main thread, so that the frame the game scene
// arrives in finds them ready (called while the splash shows): the strand and the backdrop of
// the player's level.
void PreloadSceneryArt(int32_t _level);

}  // namespace Games
