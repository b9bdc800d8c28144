/*
 * Hangs extra nodes and components on a customer whose parts are already placed, since it reads
 * their positions, scales and renderers. Decor sprites come first, then the eye masks and pupil
 * movement, then the paying hand and the tutorial arm where the data enables them. The two arms
 * each get a rig node that starts at its hidden position and an animator whose entries build their
 * tween when called. The character keeps the paying hand component and the tutorial animator,
 * which is how later code reaches them.
 */
#include "characters/character_props.h"

#include <cmath>

#include "characters/arm_coin.h"
#include "characters/character.h"
#include "characters/coin_shiny.h"
#include "characters/following_eye.h"
#include "characters/sprite_mask_copy_sprite.h"
#include "engine/render/mask.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/animator.h"

namespace Games {
namespace {

using Engine::Node;
using Engine::Render::SpriteRenderer;

// The position is local to the parent. The renderer is returned because callers can get the node
// from it as well.
SpriteRenderer* SpriteNode(const std::string& _name, const SpritePtr& _sprite,
                           Engine::Vector3 _position, int _order, Node* _parent) {
    Node* node = Node::Create(_name, _parent);
    node->SetLocalPosition(_position);
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->sprite = _sprite;
    renderer->sortingOrder = _order;
    return renderer;
}

// The pupil shows only inside its eye's current mood sprite, and drifts toward the tool.
void MakeEyeFollow(Node* _eye, Node* _pupil, SpriteRenderer* _eyeRenderer,
                   const FollowingEyeData& _data) {
    if (!_eye || !_pupil || !_eyeRenderer)
        return;
    _eye->AddComponent<Engine::Render::SpriteMask>()->sprite = _eyeRenderer->sprite;
    auto* copy = _eye->AddComponent<SpriteMaskCopySprite>();
    copy->spriteRenderer = _eyeRenderer;
    if (auto* pupil = _pupil->GetComponent<SpriteRenderer>())
        pupil->maskInteraction = Engine::Render::MaskInteraction::VisibleInsideMask;
    // The mirror factor below is read once, from the sign of the eye's scale at this moment. The
    // default layout gives the right eye a scale of -1, 1 and so a factor of -1, 1, while the left
    // eye gets 1, 1. An eye flipped after this would need the factor set again.
    auto* follow = _eye->AddComponent<FollowingEye>();
    follow->eyeCenterTransform = _pupil;
    follow->displacementFactor = _data.displacementFactor;
    follow->displacementMax = _data.displacementMax;
    follow->eyePositionSmoothTime = _data.eyePositionSmoothTime;
    // A mirrored eye moves its pupil in mirrored local space: undo that.
    follow->mirrorFactor = {_eye->LocalScale().x < 0.0f ? -1.0f : 1.0f,
                            _eye->LocalScale().y < 0.0f ? -1.0f : 1.0f};
}

Engine::Animator::Animation MoveRig(Engine::Ref<Node> _rig, Engine::Vector3 _to, float _duration,
                                    Engine::Ease _ease) {
    // Everything is captured by value because the function is kept and called long after this one
    // returns. The node is looked up at each call, and a rig that is gone by then yields an empty
    // tween.
    return [_rig, _to, _duration, _ease]() -> Engine::Tween {
        Node* rig = _rig.Get();
        if (!rig)
            return {};
        return Engine::Tweens::LocalMoveTo(rig, _to, _duration).SetEase(_ease);
    };
}

void BuildArmCoin(const ArmCoinData& _data, Character& _character) {
    Node* root = &_character.GetNode();
    Node* rig = Node::Create("ArmCoin", root);
    // The rig starts hidden, in line with the false state of the animator's bool below.
    rig->SetLocalPosition(_data.hiddenPosition);
    // The layout placed the arm, the hand and its front copy as if the rig were displayed.
    for (SpriteRenderer* part :
         {_character.armSpriteRenderer.Get(), _character.handSpriteRenderer.Get(),
          _character.handFrontSpriteRenderer.Get()}) {
        if (!part)
            continue;
        Node& node = part->GetNode();
        // Subtracting the displayed position keeps each part where the layout put it once the rig
        // is up. By default the hand at (4, -7) and the rig at (4.6, -9) give a local (-0.6, 2),
        // and the sum is (4, -7) again; with the rig hidden at y -22 the hand is at -20. This
        // holds for parts placed relative to the customer's node, as the rig is given no rotation
        // or scale.
        Engine::Vector3 local = node.LocalPosition() - _data.displayedPosition;
        node.SetParent(rig, false);
        node.SetLocalPosition(local);
    }
    SpriteRenderer* hand = _character.handSpriteRenderer.Get();
    SpriteRenderer* front = _character.handFrontSpriteRenderer.Get();
    // Without mask art the front hand is left unmasked and draws whole.
    if (front && _data.handFrontMask) {
        front->GetNode().AddComponent<Engine::Render::SpriteMask>()->sprite = _data.handFrontMask;
        front->maskInteraction = Engine::Render::MaskInteraction::VisibleInsideMask;
    }

    // Under the hand's node the coins travel with the rig, and their authored positions are
    // relative to the hand. With no hand they hang on the rig itself.
    Node* coinsNode = Node::Create("Coins", hand ? &hand->GetNode() : rig);
    auto* pop = Node::Create("Pop", coinsNode)->AddComponent<Engine::Render::ParticleSystem>();
    // Set up to stay silent until it is played: no start on enable, no loop and no steady
    // emission, so its particles come from the single burst of 24.
    pop->playOnEnable = false;
    pop->looping = false;
    pop->duration = 0.5f;
    pop->emissionRate = 0.0f;
    pop->bursts = {{0.0f, 24}};
    pop->startColor = _data.popColor;
    pop->startSize = 0.35f;
    pop->startSpeedMin = 3.0f;
    pop->startSpeedMax = 7.0f;
    pop->coneAngle = 120.0f;
    pop->gravity = {0.0f, -12.0f};
    // Glints draw one above the coins and the pop two above: 21, 22 and 23 with the default order.
    pop->sortingOrder = _data.coinSortingOrder + 2;
    pop->GetNode().SetLocalPosition({0.0f, 1.6f, 0.0f});

    // Coins exist before the hand component, which hides them when it is created. Each has a
    // glint, which starts the first time its coin is shown: it flashes as the coin lands.
    std::vector<Engine::Ref<Coin>> coins;
    for (size_t i = 0; i < _data.coinPositions.size(); ++i) {
        SpriteRenderer* coin =
            SpriteNode("Coin" + std::to_string(i), _data.coin, {_data.coinPositions[i], 0.0f},
                       _data.coinSortingOrder, coinsNode);
        coins.emplace_back(coin->GetNode().AddComponent<Coin>());
        if (_data.coinShine) {
            // A child of its coin, so it moves with the coin and its offset is measured from
            // there.
            SpriteRenderer* shine = SpriteNode("Shine", _data.coinShine, {0.25f, 0.25f, 0.0f},
                                               _data.coinSortingOrder + 1, &coin->GetNode());
            auto* shiny = shine->GetNode().AddComponent<CoinShiny>();
            shiny->spriteRenderer = shine;
            shiny->spriteTransform = &shine->GetNode();
        }
    }
    auto* animator = rig->AddComponent<Engine::Animator>();
    Engine::Ref<Node> rigRef(rig);
    // The first move serves the bool turning true and the second its turning false; both aim at
    // fixed positions, so the rig ends in the right place whichever way it was heading before.
    animator->AddBool(ArmCoin::kDisplayed,
                      MoveRig(rigRef, _data.displayedPosition, 0.4f, Engine::Ease::OutBack),
                      MoveRig(rigRef, _data.hiddenPosition, 0.3f, Engine::Ease::InBack));
    auto* armCoin = rig->AddComponent<ArmCoin>();
    armCoin->animator = animator;
    armCoin->particleSystemPop = pop;
    armCoin->coinsTransform = coinsNode;
    // The local list is moved from here and must not be used below this line.
    armCoin->coins = std::move(coins);
    _character.armCoin = armCoin;
}

void BuildTutoArm(const TutoArmData& _data, Character& _character) {
    Node* rig = Node::Create("TutoArm", &_character.GetNode());
    rig->SetLocalPosition(_data.hiddenPosition);
    rig->SetLocalRotation(_data.rotation);
    // Both sprites have their pivot at the wrist, the rig's origin.
    SpriteNode("Arm", _data.arm, {0.0f, 0.1f, 0.0f}, _data.sortingOrder, rig);
    SpriteNode("Pointer", _data.pointer, {}, _data.sortingOrder + 1, rig);
    auto* animator = rig->AddComponent<Engine::Animator>();
    Engine::Ref<Node> rigRef(rig);
    // The trigger's function outlives this call, so it captures its own copy of the data and not
    // the reference.
    const TutoArmData data = _data;
    animator->AddTrigger("Show", [rigRef, data]() -> Engine::Tween {
        Node* node = rigRef.Get();
        if (!node)
            return {};
        // Each showing starts from below, even when the trigger fires while the arm is still up.
        // The rise, punch, wait and drop take 0.45 + 0.6 + 0.4 + 0.35 = 1.8 seconds and end at the
        // hidden position, so no separate trigger is needed to hide the arm.
        node->SetLocalPosition(data.hiddenPosition);
        return Engine::Tweens::Sequence()
            .Append(Engine::Tweens::LocalMoveTo(node, data.shownPosition, 0.45f)
                        .SetEase(Engine::Ease::OutBack))
            .Append(Engine::Tweens::PunchScale(node, 0.12f, 0.6f, 4))
            .AppendInterval(0.4f)
            .Append(Engine::Tweens::LocalMoveTo(node, data.hiddenPosition, 0.35f)
                        .SetEase(Engine::Ease::InBack));
    });
    _character.tutoArmAnimator = animator;
}

}  // namespace

void BuildCharacterProps(const CharacterData& _data, Character& _character) {
    const CharacterProps& props = _data.props;
    for (const DecorPart& part : props.decor)
        SpriteNode(part.name, part.sprite, part.position, part.sortingOrder, &_character.GetNode());
    MakeEyeFollow(_character.eyeLeftNode.Get(), _character.eyeLeftRetinaNode.Get(),
                  _character.eyeLeftSpriteRenderer.Get(), props.eyes);
    MakeEyeFollow(_character.eyeRightNode.Get(), _character.eyeRightRetinaNode.Get(),
                  _character.eyeRightSpriteRenderer.Get(), props.eyes);
    // When this is off, the arm and hands stay directly where the layout put them, and the
    // character's armCoin is not set here.
    if (props.armCoin.enabled)
        BuildArmCoin(props.armCoin, _character);
    // Both flags are needed: a tutorial customer whose data leaves the arm at its default,
    // disabled, gets none.
    if (_data.isTuto && props.tutoArm.enabled)
        BuildTutoArm(props.tutoArm, _character);
}

}  // namespace Games
