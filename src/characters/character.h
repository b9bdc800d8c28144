#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_parts.h"
#include "characters/character_template.h"
#include "characters/hair_mesh.h"
#include "characters/hair_pattern.h"
#include "characters/hat.h"
#include "characters/mood_sprites.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/color_gradient.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routines.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/animator.h"
#include "framework/core/range.h"

namespace Games {

class ArmCoin;

// What the cutting sweep reads of one strand, in step with Character::HairMeshes(): its
// position relative to the customer's node (the customer slides, its strands with it), its
// cut type, and whether it has been hidden without being cut.
struct HairMeshCacheEntry {
    Engine::Vector2 position;
    HairMesh::CutTypes cutType = HairMesh::CutTypes::No;
    bool hidden = false;
};

// One customer in the chair: a face of random parts, hair laid out from one of its patterns,
// maybe a hat, a mood shown by eyes, eyebrows and mouth, idle blinks, and the score.
class Character : public Engine::Component {
  public:
    enum class States : int32_t { Loading = 0, Ready = 1, CutStarted = 2, CutFinished = 3 };
    using Callback = std::function<void(Character*)>;
    // Frames a preview waits between asking for a customer's parts and making it, so that
    // their art is decoded meanwhile: always this many, so that a run replays the same
    // whatever the decoder's speed.
    static constexpr int kPartFrames = 12;
    // Frames a customer made by InstantiateFrom waits at most for its art to be ready.
    static constexpr int kReadyFrames = 30;

    // ---- authored (set by the template's builder) ----
    // body renderers
    Engine::Ref<Engine::Render::SpriteRenderer> torsoSpriteRenderer, clothSpriteRenderer,
        craneSpriteRenderer, faceSpriteRenderer, noseSpriteRenderer, armSpriteRenderer,
        handSpriteRenderer, handFrontSpriteRenderer;
    // face renderers
    Engine::Ref<Engine::Render::SpriteRenderer> eyeLeftSpriteRenderer, eyeLeftClosedSpriteRenderer,
        eyebrowLeftSpriteRenderer, eyeRightSpriteRenderer, eyeRightClosedSpriteRenderer,
        eyebrowRightSpriteRenderer, mouthSpriteRenderer;
    // eye nodes, shown and hidden by blinks
    Engine::Ref<Engine::Node> eyeLeftNode, eyeLeftRetinaNode, eyeLeftClosedNode, eyeRightNode,
        eyeRightRetinaNode, eyeRightClosedNode;
    // choice lists
    std::vector<SpritePtr> torsos, clothes, cranes, faces, noses, arms, hands;
    std::vector<std::shared_ptr<const Eye>> eyes;
    std::vector<std::shared_ptr<const Default>> eyebrows, mouths;
    // hair
    Engine::Ref<Engine::Node> hairRoot, beardRoot;
    std::vector<Engine::ColorGradient> hairColors;
    Engine::Ref<HairPattern> beardPattern;
    // hat
    std::vector<std::shared_ptr<const HatTemplate>> hats;
    float hatRate = 0.0f;
    // face outline source
    Engine::Ref<Engine::Node> faceNode;
    // blinks
    Vesk::Range blinkEvery{2.0f, 5.0f};
    Vesk::Range blinkDuration{0.1f, 0.2f};
    bool canBlink = true;
    // kind
    bool isVip = false;
    std::string vipName;
    bool isTuto = false;
    // The asset the customer was made from (the shop finds a VIP's item by it).
    std::string templatePath;
    Engine::Ref<Engine::Animator> tutoArmAnimator;
    int moneyMultiplicator = 1;
    // effects
    std::vector<Engine::Ref<Engine::Render::ParticleSystem>> tears;
    Engine::Ref<ArmCoin> armCoin;
    // the images of the parts it wears, given back when no customer wears them
    std::vector<SpritePtr> worn;

    // ---- creation ----
    // Builds a copy of the template once its art is ready (CharacterParts::Readying; one frame
    // from now at the soonest), places it and hands it to _callback. Its parts are _ahead's
    // picks when given (CharacterParts::Ask, some frames before: their art is decoded meanwhile
    // on the loading thread), else picked now; art not decoded by the time it is first drawn
    // is decoded then.
    static void InstantiateFrom(const CharacterTemplate& _character, Engine::Vector3 _position,
                                Callback _callback,
                                std::optional<CharacterParts::Ahead> _ahead = std::nullopt);
    static Engine::Routine GenerateCharacterRoutine(CharacterTemplate _character,
                                                    Engine::Vector3 _position, Callback _callback,
                                                    CharacterParts::Ahead _ahead);
    // Made now, wearing _picks (CharacterParts::Pick or Ask).
    static Character* GenerateCharacter(const CharacterTemplate& _character,
                                        Engine::Vector3 _position, const Callback& _callback,
                                        const PartPicks& _picks);

    // Wears _picks, chosen ahead, and builds the hair.
    void Initialize(const PartPicks& _picks);

    // ---- strands and score ----
    void AddHairMesh(HairMesh* _hairMesh);
    void AddHairMeshCutted(HairMesh* _hairMesh);
    void AnalyseHairCut();
    void AnalyseHairCutEnd();

    // ---- steps ----
    void StepReady();
    void StepStart();
    void StepFinish();

    void ResetCharacter();
    void DestroyCharacter();
    void Cry();
    void BlinkLeft(float _duration);
    void BlinkRight(float _duration);
    void UpdateBlinkHair(float _blinkTarget, float _smooth);

    // The mood level of a score: round(score × 3), ties to even, so -3..3.
    static int MoodLevel(float _score);

    // ---- read-only ----
    float Score() const { return score; }
    float Score01() const;
    bool Lose() const { return lose; }
    bool HairCutDone() const { return hairCutDone; }
    States State() const { return state; }
    bool OnStateLoading() const { return state == States::Loading; }
    bool OnStateReady() const { return state == States::Ready; }
    bool OnStateCutStarted() const { return state == States::CutStarted; }
    bool OnStateCutFinished() const { return state == States::CutFinished; }
    // The uncut strands, and the sweep's contiguous view of them (same indices).
    const std::vector<Engine::Ref<HairMesh>>& HairMeshes() const { return hairMeshes; }
    const std::vector<HairMeshCacheEntry>& HairMeshCache() const { return hairMeshCache; }
    // Between world space and the space of the cache (the customer's node).
    Engine::Vector2 ToCharacterSpace(Engine::Vector2 _world) const;
    Engine::Vector2 ToWorldSpace(Engine::Vector2 _local) const;
    Engine::Vector3 MouthPosition() const;
    ArmCoin* GetArmCoin() const;
    const std::shared_ptr<const Eye>& GetEye() const { return eye; }
    const std::shared_ptr<const Default>& Eyebrow() const { return eyebrow; }
    const std::shared_ptr<const Default>& Mouth() const { return mouth; }
    bool Perfect() const { return perfect; }
    Engine::PolygonCollider2D* FacePolygonCollider() const { return facePolygonCollider.Get(); }
    const Engine::ColorGradient& HairColor() const { return hairColor; }
    HairPattern* GetHairPattern() const { return hairPattern.Get(); }
    HairPattern* BeardPattern() const { return beardPattern.Get(); }
    const std::vector<Engine::Ref<HairPattern>>& HairPatterns() const { return hairPatterns; }
    const std::shared_ptr<const HatTemplate>& GetHat() const { return hat; }
    int MoneyMultiplicator() const { return moneyMultiplicator; }
    bool IsVip() const { return isVip; }
    const std::string& VipName() const { return vipName; }
    bool IsTuto() const { return isTuto; }
    Engine::Animator* TutoArmAnimator() const { return tutoArmAnimator.Get(); }
    const std::shared_ptr<Engine::Render::Material>& MaterialToCut() const { return materialToCut; }
    const std::shared_ptr<Engine::Render::Material>& MaterialToKeep() const {
        return materialToKeep;
    }
    Engine::Color ColorToCut() const { return colorToCut; }
    Engine::Color ColorToKeep() const { return colorToKeep; }
    int32_t HairMeshToCut() const { return hairMeshToCut; }
    int32_t HairMeshToCutCutted() const { return hairMeshToCutCutted; }
    const std::vector<Engine::Ref<HairMesh>>& HairMeshToCuts() const { return hairMeshToCuts; }
    int32_t CurrentState() const { return currentState; }
    bool HairBlink() const { return hairBlink; }
    float ValueBlinkMax() const { return valueBlinkMax; }
    float NextBlinkAt() const { return nextBlinkAt; }

    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    void ShowMood(int _level);
    void UpdateMood();
    void UpdateIdleBlink();
    void CancelBlinks();
    void ClearHairLists();

    // chosen parts
    SpritePtr torso, cloth, crane, face, nose, arm, hand;
    std::shared_ptr<const Eye> eye;
    std::shared_ptr<const Default> eyebrow, mouth;
    Engine::ColorGradient hairColor;
    std::vector<Engine::Ref<HairPattern>> hairPatterns;
    Engine::Ref<HairPattern> hairPattern;
    std::shared_ptr<const HatTemplate> hat;
    Engine::Ref<Engine::PolygonCollider2D> facePolygonCollider;
    Engine::Color colorToCut, colorToKeep;
    std::shared_ptr<Engine::Render::Material> materialToCut, materialToKeep;

    // run-time state
    States state = States::Loading;
    float score = 0.0f;
    bool lose = false;
    bool perfect = true;
    bool hairCutDone = false;
    bool hairBlink = false;
    int32_t hairMeshToCut = 0;
    int32_t hairMeshToCutCutted = 0;
    std::vector<Engine::Ref<HairMesh>> hairMeshToCuts;
    std::vector<Engine::Ref<HairMesh>> hairMeshes;
    std::vector<HairMeshCacheEntry> hairMeshCache;
    int32_t currentState = 0;
    float nextChangePossible = -std::numeric_limits<float>::infinity();
    float nextBlinkAt = std::numeric_limits<float>::infinity();
    Engine::RoutineHandle blinkLeftTween, blinkRightTween;
    float blinkTime = 0.0f;
    float valueBlinkMax = 0.0f;
    float valueBlinkMaxVelocity = 0.0f;
    bool listening = false;
};

}  // namespace Games
