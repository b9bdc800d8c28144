#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/mood_sprites.h"
#include "engine/core/math.h"

namespace Games {

// The paying hand: the arm, hand and front hand of the layout ride on one rig that rises from
// below when the hand is displayed; coins sit on the palm between the hand and its front copy,
// which shows only where handFrontMask covers.
struct ArmCoinData {
    bool enabled = true;
    Engine::Vector3 displayedPosition{4.6f, -9.0f, 0.0f};  // the rig, relative to the customer
    Engine::Vector3 hiddenPosition{4.6f, -22.0f, 0.0f};
    SpritePtr coin;
    SpritePtr coinShine;  // a glint over each coin; may be empty
    SpritePtr handFrontMask;
    std::vector<Engine::Vector2> coinPositions;  // relative to the hand's node
    int coinSortingOrder = 21;
    Engine::Color popColor = Engine::Color::FromHex(0xFFD166);
};

// The tutorial customer's guiding arm: it rises and points at the head on "Show".
struct TutoArmData {
    bool enabled = false;
    SpritePtr arm;
    SpritePtr pointer;
    Engine::Vector3 shownPosition{-5.0f, -6.0f, 0.0f};
    Engine::Vector3 hiddenPosition{-5.0f, -20.0f, 0.0f};
    float rotation = -25.0f;
    int sortingOrder = 24;
};

// A sprite that belongs to the customer's set but to none of its parts (the chair).
struct DecorPart {
    std::string name;
    SpritePtr sprite;
    Engine::Vector3 position;
    int sortingOrder = 0;
};

// How far and how fast the pupils follow the tool.
struct FollowingEyeData {
    float displacementFactor = 0.25f;
    float displacementMax = 0.22f;
    float eyePositionSmoothTime = 0.5f;
};

struct CharacterProps {
    ArmCoinData armCoin;
    TutoArmData tutoArm;
    std::vector<DecorPart> decor;
    FollowingEyeData eyes;
};

}  // namespace Games
