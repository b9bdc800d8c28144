#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_props_data.h"
#include "characters/hair_pattern.h"
#include "characters/hat.h"
#include "characters/mood_sprites.h"
#include "engine/core/math.h"
#include "engine/render/color_gradient.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "framework/core/range.h"

namespace Games {

// Where one part of a customer sits, relative to the customer's node, and its draw order.
struct CharacterPart {
    Engine::Vector3 position;
    float rotation = 0.0f;
    Engine::Vector2 scale{1.0f, 1.0f};
    int sortingOrder = 0;
};

// The node layout of a customer. Hair strands draw at -2 / -1 and beard strands at 5 / 6, so
// the head sits below the hair and the front hand above everything.
struct CharacterLayout {
    CharacterPart torso{{0.0f, -9.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, -12};
    CharacterPart cloth{{0.0f, -9.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, -11};
    CharacterPart arm{{4.0f, -9.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, -10};
    CharacterPart hand{{4.0f, -7.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, -9};
    CharacterPart crane{{0.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, -8};
    CharacterPart face{{0.0f, -1.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, -7};
    CharacterPart eyeLeft{{-1.1f, -0.4f, 0.0f}, 0.0f, {1.0f, 1.0f}, 0};
    CharacterPart eyeLeftRetina{{0.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, 1};
    CharacterPart eyeLeftClosed{{-1.1f, -0.4f, 0.0f}, 0.0f, {1.0f, 1.0f}, 0};
    CharacterPart eyebrowLeft{{-1.1f, 0.6f, 0.0f}, 0.0f, {1.0f, 1.0f}, 2};
    CharacterPart eyeRight{{1.1f, -0.4f, 0.0f}, 0.0f, {-1.0f, 1.0f}, 0};
    CharacterPart eyeRightRetina{{0.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, 1};
    CharacterPart eyeRightClosed{{1.1f, -0.4f, 0.0f}, 0.0f, {-1.0f, 1.0f}, 0};
    CharacterPart eyebrowRight{{1.1f, 0.6f, 0.0f}, 0.0f, {-1.0f, 1.0f}, 2};
    CharacterPart nose{{0.0f, -1.3f, 0.0f}, 0.0f, {1.0f, 1.0f}, 3};
    CharacterPart mouth{{0.0f, -2.5f, 0.0f}, 0.0f, {1.0f, 1.0f}, 3};
    CharacterPart handFront{{4.0f, -7.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, 10};
    CharacterPart tears{{0.0f, -0.6f, 0.0f}, 0.0f, {1.0f, 1.0f}, 4};
    Engine::Vector3 hairRoot;
    Engine::Vector3 beardRoot;
};

// One tear effect: where it sits (relative to the customer) and how it looks.
struct TearData {
    Engine::Vector3 position;
    std::shared_ptr<Engine::Render::Sprite> sprite;  // none: a soft dot
    Engine::Color color{0.55f, 0.8f, 1.0f, 1.0f};
};

// A customer template as authored: the candidates for every part, the hair sources, hats,
// blinks and kind. Building it makes the node tree and its Character.
struct CharacterData {
    std::string name;

    std::vector<SpritePtr> torsos, clothes, cranes, faces, noses, arms, hands;
    std::vector<std::shared_ptr<const Eye>> eyes;
    std::vector<std::shared_ptr<const Default>> eyebrows, mouths;
    SpritePtr retina;  // the pupil drawn on both retina nodes; may be empty

    // Hair: the patterns under the hair root (no root: no hair); the beard root (hidden when
    // the customer is made) and the beard pattern, laid out only on a second try; the colours.
    bool hasHairRoot = true;
    std::vector<HairPatternData> hairPatterns;
    bool hasBeardRoot = false;
    std::optional<HairPatternData> beardPattern;    // its position is relative to the customer
    std::vector<Engine::ColorGradient> hairColors;  // may be empty: the tuning's colours

    std::vector<std::shared_ptr<const HatTemplate>> hats;
    float hatRate = 0.0f;

    Vesk::Range blinkEvery{2.0f, 5.0f};
    Vesk::Range blinkDuration{0.1f, 0.2f};
    bool canBlink = true;

    bool isVip = false;
    std::string vipName;
    bool isTuto = false;
    int moneyMultiplicator = 1;

    std::vector<TearData> tears;
    CharacterLayout layout;
    CharacterProps props;  // paying hand, pupils, tutorial arm, chair
};

using CharacterTemplate = Engine::Template<CharacterData>;

// The customer's node tree: a renderer node per part, the eye nodes, the hair and beard roots
// with their patterns, the tears, and the Character holding them all.
Engine::Node* BuildCharacter(const CharacterData& _data, Engine::Node* _parent);
CharacterTemplate MakeCharacterTemplate(std::string _path, CharacterData _data);

}  // namespace Games
