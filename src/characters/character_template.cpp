/*
 * Builds a customer's node tree from CharacterData: a renderer node for each layout part, then the
 * hair and beard patterns, the tears and finally the props. Apart from the retinas, the layout
 * parts get no sprite here; the candidate sprites are handed to the Character along with
 * references to the renderers. The props come last because they find their nodes through those
 * references. MakeCharacterTemplate pairs a path and its data with BuildCharacter, so that the
 * tree can be made from the template.
 */
#include "characters/character_template.h"

#include "characters/character.h"
#include "characters/character_props.h"
#include "engine/render/sprite_renderer.h"

namespace Games {
namespace {

// Applies the placement but not sortingOrder, since a plain node such as "Tears" has no renderer
// to give it to.
Engine::Node* PartNode(const std::string& _name, const CharacterPart& _part,
                       Engine::Node* _parent) {
    Engine::Node* node = Engine::Node::Create(_name, _parent);
    node->SetLocalPosition(_part.position);
    node->SetLocalRotation(_part.rotation);
    node->SetLocalScale(_part.scale);
    return node;
}

// Sets the draw order and leaves the sprite alone; BuildEye adds the retina's sprite itself.
Engine::Render::SpriteRenderer* PartRenderer(const std::string& _name, const CharacterPart& _part,
                                             Engine::Node* _parent) {
    auto* renderer =
        PartNode(_name, _part, _parent)->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->sortingOrder = _part.sortingOrder;
    return renderer;
}

// One eye: the open eye with its retina inside, and the closed eye beside it, hidden.
struct EyeParts {
    // The retina is kept as a node only: its sprite is set once in BuildEye, and the Character is
    // given no renderer for it.
    Engine::Ref<Engine::Render::SpriteRenderer> renderer, closedRenderer;
    Engine::Ref<Engine::Node> node, retinaNode, closedNode;
};

// _side goes into the node names: "Left" gives EyeLeft, EyeLeftRetina and EyeLeftClosed.
EyeParts BuildEye(const std::string& _side, const CharacterPart& _open,
                  const CharacterPart& _retina, const CharacterPart& _closed,
                  const SpritePtr& _retinaSprite, Engine::Node* _root) {
    EyeParts eye;
    auto* open = PartRenderer("Eye" + _side, _open, _root);
    eye.renderer = open;
    eye.node = Engine::Ref<Engine::Node>(&open->GetNode());
    // As a child of the open eye, the retina is placed relative to it and shares its scale,
    // including the default right eye's -1 in x. The closed eye hangs from the root instead, so it
    // can be shown while the open eye's node is inactive.
    auto* retina = PartRenderer("Eye" + _side + "Retina", _retina, &open->GetNode());
    retina->sprite = _retinaSprite;
    eye.retinaNode = Engine::Ref<Engine::Node>(&retina->GetNode());
    auto* closed = PartRenderer("Eye" + _side + "Closed", _closed, _root);
    eye.closedRenderer = closed;
    eye.closedNode = Engine::Ref<Engine::Node>(&closed->GetNode());
    closed->GetNode().SetActive(false);
    return eye;
}

}  // namespace

// Returns the new root under _parent, with the Character on that same node. An empty name falls
// back to "Character".
Engine::Node* BuildCharacter(const CharacterData& _data, Engine::Node* _parent) {
    const CharacterLayout& layout = _data.layout;
    Engine::Node* root =
        Engine::Node::Create(_data.name.empty() ? "Character" : _data.name, _parent);
    auto* character = root->AddComponent<Character>();

    character->torsoSpriteRenderer = PartRenderer("Torso", layout.torso, root);
    character->clothSpriteRenderer = PartRenderer("Cloth", layout.cloth, root);
    // The arm, hand and front hand start under the root like the other parts; BuildArmCoin moves
    // them to its rig later if the paying hand is enabled.
    character->armSpriteRenderer = PartRenderer("Arm", layout.arm, root);
    character->handSpriteRenderer = PartRenderer("Hand", layout.hand, root);
    character->craneSpriteRenderer = PartRenderer("Crane", layout.crane, root);
    auto* face = PartRenderer("Face", layout.face, root);
    character->faceSpriteRenderer = face;
    character->faceNode = Engine::Ref<Engine::Node>(&face->GetNode());

    EyeParts left = BuildEye("Left", layout.eyeLeft, layout.eyeLeftRetina, layout.eyeLeftClosed,
                             _data.retina, root);
    character->eyeLeftSpriteRenderer = left.renderer;
    character->eyeLeftNode = left.node;
    character->eyeLeftRetinaNode = left.retinaNode;
    character->eyeLeftClosedSpriteRenderer = left.closedRenderer;
    character->eyeLeftClosedNode = left.closedNode;
    character->eyebrowLeftSpriteRenderer = PartRenderer("EyebrowLeft", layout.eyebrowLeft, root);

    EyeParts right = BuildEye("Right", layout.eyeRight, layout.eyeRightRetina,
                              layout.eyeRightClosed, _data.retina, root);
    character->eyeRightSpriteRenderer = right.renderer;
    character->eyeRightNode = right.node;
    character->eyeRightRetinaNode = right.retinaNode;
    character->eyeRightClosedSpriteRenderer = right.closedRenderer;
    character->eyeRightClosedNode = right.closedNode;
    character->eyebrowRightSpriteRenderer = PartRenderer("EyebrowRight", layout.eyebrowRight, root);

    character->noseSpriteRenderer = PartRenderer("Nose", layout.nose, root);
    character->mouthSpriteRenderer = PartRenderer("Mouth", layout.mouth, root);
    character->handFrontSpriteRenderer = PartRenderer("HandFront", layout.handFront, root);

    // Without a hair root the hair patterns are skipped too, even if the data lists some.
    if (_data.hasHairRoot) {
        Engine::Node* hairRoot = Engine::Node::Create("HairRoot", root);
        hairRoot->SetLocalPosition(layout.hairRoot);
        character->hairRoot = Engine::Ref<Engine::Node>(hairRoot);
        for (const HairPatternData& pattern : _data.hairPatterns)
            HairPattern::Build(pattern, hairRoot);
    }
    // The root and the pattern are tested separately: a beard pattern is built even when
    // hasBeardRoot is false, and a beard root can exist without a pattern.
    if (_data.hasBeardRoot) {
        Engine::Node* beardRoot = Engine::Node::Create("BeardRoot", root);
        beardRoot->SetLocalPosition(layout.beardRoot);
        character->beardRoot = Engine::Ref<Engine::Node>(beardRoot);
    }
    // The beard's strands grow on a second try, so its pattern sits beside the beard root (which
    // the customer hides), with its image already hidden.
    if (_data.beardPattern) {
        HairPattern* beard = HairPattern::Build(*_data.beardPattern, root);
        beard->Disable();
        character->beardPattern = beard;
    }

    // Made even when the data has no tears. Each tear is placed relative to this node, so with the
    // default layout's y of -0.6 a tear at y 0.4 ends up at y -0.2 on the customer.
    Engine::Node* tears = PartNode("Tears", layout.tears, root);
    for (size_t i = 0; i < _data.tears.size(); ++i) {
        const TearData& tear = _data.tears[i];
        Engine::Node* node = Engine::Node::Create("Tear" + std::to_string(i), tears);
        node->SetLocalPosition(tear.position);
        auto* effect = node->AddComponent<Engine::Render::ParticleSystem>();
        effect->sprite = tear.sprite;
        effect->startColor = tear.color;
        // A new customer must not cry at once: the effect waits to be played, and then loops until
        // it is stopped.
        effect->playOnEnable = false;
        effect->looping = true;
        effect->emissionRate = 6.0f;
        effect->startSpeedMin = 0.5f;
        effect->startSpeedMax = 1.5f;
        effect->coneAngle = 60.0f;
        effect->gravity = {0.0f, -6.0f};
        // All tears share the layout's order, by default 4: above the nose and mouth at 3, below
        // the front hand at 10.
        effect->sortingOrder = layout.tears.sortingOrder;
        character->tears.emplace_back(effect);
    }

    // The data is const, so these lists are copied and the template keeps its own for the next
    // customer. Eyes, eyebrows, mouths and hats are shared pointers, so their copies refer to the
    // same assets.
    character->torsos = _data.torsos;
    character->clothes = _data.clothes;
    character->cranes = _data.cranes;
    character->faces = _data.faces;
    character->noses = _data.noses;
    character->arms = _data.arms;
    character->hands = _data.hands;
    character->eyes = _data.eyes;
    character->eyebrows = _data.eyebrows;
    character->mouths = _data.mouths;
    character->hairColors = _data.hairColors;
    character->hats = _data.hats;
    character->hatRate = _data.hatRate;
    character->blinkEvery = _data.blinkEvery;
    character->blinkDuration = _data.blinkDuration;
    character->canBlink = _data.canBlink;
    character->isVip = _data.isVip;
    character->vipName = _data.vipName;
    character->isTuto = _data.isTuto;
    character->moneyMultiplicator = _data.moneyMultiplicator;
    // Must follow the assignments above, because it reads the eye, arm and hand references from
    // the Character; an eye whose references were still unset would get no mask and no moving
    // pupil.
    BuildCharacterProps(_data, *character);
    return root;
}

// Both arguments are taken by value and moved on, so a caller that passes temporaries avoids
// copying the sprite lists. No node is created here.
CharacterTemplate MakeCharacterTemplate(std::string _path, CharacterData _data) {
    return CharacterTemplate(std::move(_path), std::move(_data), &BuildCharacter);
}

}  // namespace Games
