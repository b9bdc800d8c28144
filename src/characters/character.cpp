/*
 * Builds a customer from a template and runs it until it is destroyed. Creation waits for the art,
 * then Initialize dresses the node, picks colours and lays out the hair, in an order where later
 * steps read what earlier ones set. While hair is cut, AddHairMeshCutted moves one score from -1
 * to 1, and the two analyse methods decide when enough is gone. OnFrame turns that score into a
 * mood and drives the hair pulse and the idle blinks. The strand list and its cache share indices,
 * so they must be changed together.
 */
#include "characters/character.h"

#include <algorithm>
#include <cmath>

#include "characters/arm_coin.h"
#include "characters/hair_material.h"
#include "characters/sprite_mask_copy_sprite.h"
#include "economy/player_progress.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "framework/core/list_extensions.h"
#include "framework/core/smooth_damp.h"
#include "framework/physics/node_extensions_physics.h"
#include "framework/signals/signal_hub.h"
#include "framework/time/vesk_time.h"
#include "game/common.h"
#include "game/game.h"
#include "game/setting.h"

namespace Games {
namespace {

using Levels::Common;
namespace Lists = Vesk::ListExtensions;

// Amplitude of the pulse of the strands to cut once the customer is ready.
constexpr float kHairBlinkTarget = 0.5f;
// In single precision, HairMeshError subtractions of 1 / HairMeshError stop just short of -1;
// the customer is lost at exactly that many wrong cuts.
constexpr float kLoseTolerance = 1e-5f;

// The seed of the deterministic choices (colours, pattern): the customers served so far.
int32_t NumberCutDone() {
    // Colour and hair pattern are both drawn from this number, so they stay the same for as long
    // as the count does.
    if (Saves::PlayerProgress* progress = Game::PlayerProgress())
        return progress->NumberCutDone();
    Engine::Log::Warning("No player records are loaded: the customer's hair uses seed 0");
    return 0;
}

void Show(const Engine::Ref<Engine::Render::SpriteRenderer>& _renderer, const SpritePtr& _sprite) {
    if (auto* renderer = _renderer.Get())
        renderer->sprite = _sprite;
}

void SetActive(const Engine::Ref<Engine::Node>& _node, bool _active) {
    if (Engine::Node* node = _node.Get())
        node->SetActive(_active);
}

void ShowEye(const Engine::Ref<Engine::Node>& _eye, const Engine::Ref<Engine::Node>& _retina,
             const Engine::Ref<Engine::Node>& _closed, bool _open) {
    SetActive(_eye, _open);
    SetActive(_retina, _open);
    SetActive(_closed, !_open);
}

// Closes one eye and reopens it after _duration seconds of real time; a pending reopening is
// replaced.
void CloseEyeFor(Engine::Ref<Engine::Node> _eye, Engine::Ref<Engine::Node> _retina,
                 Engine::Ref<Engine::Node> _closed, Engine::RoutineHandle& _reopening,
                 float _duration, Engine::Node& _owner) {
    ShowEye(_eye, _retina, _closed, false);
    // Without this, the timer of an earlier blink would open the eye too soon: closed for 0.2 s at
    // 0 and again at 0.1, it would open at 0.2 instead of 0.3.
    Engine::Routines::Stop(_reopening);
    _reopening = Engine::Routines::Delay(
        _duration, [_eye, _retina, _closed] { ShowEye(_eye, _retina, _closed, true); }, true,
        Engine::Ref<Engine::Node>(&_owner));
}

}  // namespace

// ---- creation ----

void Character::InstantiateFrom(const CharacterTemplate& _character, Engine::Vector3 _position,
                                Callback _callback, std::optional<CharacterParts::Ahead> _ahead) {
    CharacterParts::Ahead parts =
        _ahead ? std::move(*_ahead) : CharacterParts::Ask(_character.GetData());
    Engine::Routines::Start(
        GenerateCharacterRoutine(_character, _position, std::move(_callback), std::move(parts)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's arguments could dangle after the first wait.
Engine::Routine Character::GenerateCharacterRoutine(CharacterTemplate _character,
                                                    Engine::Vector3 _position, Callback _callback,
                                                    CharacterParts::Ahead _ahead) {
    // Waits a frame even when the art is ready, so the callback does not run inside
    // InstantiateFrom. With the loop below, the wait is at most 1 + 30 frames.
    co_await Engine::NextFrame{};
    // Made on a frame left free of readying it (a level has waited for that already); art
    // still missing after a while is decoded when first drawn.
    for (int frame = 0; frame < kReadyFrames && CharacterParts::Readying(_ahead); ++frame)
        co_await Engine::NextFrame{};
    GenerateCharacter(_character, _position, _callback, _ahead.picks);
}

Character* Character::GenerateCharacter(const CharacterTemplate& _character,
                                        Engine::Vector3 _position, const Callback& _callback,
                                        const PartPicks& _picks) {
    Engine::Node* node = _character.Instantiate(nullptr);
    Character* character = node ? node->GetComponent<Character>() : nullptr;
    // A template without a Character component is an error: the node it made is destroyed and the
    // callback is not called.
    if (!character) {
        Engine::Log::Error("Customer template " + _character.Path() + " makes no customer");
        if (node)
            node->Destroy();
        return nullptr;
    }
    character->templatePath = _character.Path();
    character->Initialize(_picks);
    // Moving the node after the hair is laid out does no harm to the strand cache, because its
    // positions are relative to this node. The callback comes last and so receives a dressed and
    // placed customer.
    node->SetPosition(_position);
    if (_callback)
        _callback(character);
    return character;
}

void Character::Initialize(const PartPicks& _picks) {
    // 1. The parts, chosen ahead.
    cloth = _picks.cloth;
    torso = _picks.torso;
    crane = _picks.crane;
    face = _picks.face;
    eye = _picks.eye;
    eyebrow = _picks.eyebrow;
    nose = _picks.nose;
    mouth = _picks.mouth;
    arm = _picks.arm;
    hand = _picks.hand;
    // Gives back what an earlier Initialize put on before the list is overwritten; afterwards
    // those images could no longer be found here.
    CharacterParts::TakeOff(worn);
    worn = CharacterParts::Worn(
        {cloth, torso, crane, face, nose, arm, hand, eye, eyebrow, mouth, false});
    // Picks marked as already put on are not put on again, since OnDestroy takes each worn list
    // off only once.
    if (!_picks.putOn)
        CharacterParts::PutOn(worn);

    // 2. Show them.
    SpritePtr closed = eye ? eye->Closed() : nullptr;
    Show(eyeLeftClosedSpriteRenderer, closed);
    Show(eyeRightClosedSpriteRenderer, closed);
    Show(torsoSpriteRenderer, torso);
    Show(clothSpriteRenderer, cloth);
    Show(craneSpriteRenderer, crane);
    Show(faceSpriteRenderer, face);
    Show(noseSpriteRenderer, nose);
    Show(armSpriteRenderer, arm);
    Show(handSpriteRenderer, hand);
    Show(handFrontSpriteRenderer, hand);

    // 3. Hair colour: successive customers walk through a reshuffled order of all colours.
    const int32_t seed = NumberCutDone();
    // A template's own colours take precedence; the shared list serves when it has none.
    const std::vector<Engine::ColorGradient>& colors =
        hairColors.empty() ? Setting::HairColors() : hairColors;
    hairColor = Lists::ShuffleRandomItem(colors, seed);
    // The two ends of the gradient tell the strands apart: the start colours those to cut, the end
    // those to keep.
    colorToCut = hairColor.Evaluate(0.0f);
    colorToKeep = hairColor.Evaluate(1.0f);

    // 4. Materials.
    std::shared_ptr<Engine::Render::Material> hairMaterial = HairMaterials::Template();
    // Each customer gets its own copies, because UpdateBlinkHair keeps changing the material to
    // cut and would otherwise change the shared template with it.
    materialToCut = hairMaterial->Copy();
    materialToKeep = hairMaterial->Copy();
    HairMaterials::SetColor(*materialToCut, colorToCut);
    HairMaterials::SetLightColor(*materialToCut, colorToCut);
    HairMaterials::SetGridIntensity(*materialToCut, Setting::HairBlinkStrenght().min);
    HairMaterials::SetColor(*materialToKeep, colorToKeep);

    // 5. The first idle blink.
    nextBlinkAt = Vesk::VeskTime::Current() + blinkEvery.Random();

    // 6. The mood sprites of the stored level. The masks cut to them take them now: their own
    // step first runs next frame, and until then the pupils would not show.
    ShowMood(currentState);
    std::vector<SpriteMaskCopySprite*> maskCopies;
    GetNode().GetComponentsInChildren(maskCopies, true);
    for (SpriteMaskCopySprite* copy : maskCopies)
        copy->CopySprite();

    // 7. The face outline, where hair may not grow.
    if (Engine::Node* faceTransform = faceNode.Get()) {
        auto* renderer = faceTransform->GetComponent<Engine::Render::SpriteRenderer>();
        // Reads the image from the renderer, so the face must have been shown in step 2. The
        // outline must in turn exist before step 8 lays out the hair.
        const SpritePtr drawn = renderer ? renderer->sprite : nullptr;
        // Traced once for each face image; without one to read, the helper says so.
        facePolygonCollider = drawn && drawn->Readable()
                                  ? Vesk::NodeExtensions::AddPolygonCollider2D(
                                        *faceTransform, CharacterParts::FaceOutline(drawn))
                                  : Vesk::NodeExtensions::AddPolygonCollider2D(
                                        *faceTransform, Setting::HairDotRadius(), 0.0f);
    } else {
        Engine::Log::Warning("Customer " + GetNode().Name() +
                             " has no face node: hair may grow over the face");
    }

    // 8. Hair, and maybe a hat on it.
    if (Engine::Node* root = hairRoot.Get()) {
        std::vector<HairPattern*> found;
        root->GetComponentsInChildren<HairPattern>(found, false);
        hairPatterns.assign(found.begin(), found.end());
        if (!hairPatterns.empty()) {
            // All patterns found are switched off first; only the chosen one then generates
            // strands.
            for (HairPattern* pattern : found)
                pattern->Disable();
            hairPattern = Lists::ShuffleRandomItem(hairPatterns, seed);
            if (HairPattern* chosen = hairPattern.Get()) {
                // The colours, materials and face outline are set by now, so the pattern can read
                // them from the customer it is given.
                chosen->Generate(this, HairPattern::HairTypes::Hair);
                const auto& anchors = chosen->HatTransforms();
                if (!anchors.empty() && hatRate > 0.0f) {
                    // Drawn before the list of hats is looked at, so an empty list uses up the
                    // same random number. With a rate of 0.2, a draw of 0.15 gives a hat and 0.3
                    // gives none.
                    float draw = Engine::Random::Value();
                    if (draw <= hatRate && !hats.empty()) {
                        hat = Lists::RandomItem(hats);
                        Engine::Ref<Engine::Node> anchor = Lists::RandomItem(anchors);
                        if (hat && anchor) {
                            // The hat becomes a child of the pattern's node and takes its place
                            // and rotation from an anchor picked at random.
                            if (Engine::Node* copy = hat->Instantiate(&chosen->GetNode())) {
                                copy->SetPosition(anchor->Position());
                                copy->SetRotation(anchor->Rotation());
                            }
                        }
                    }
                }
            }
        }
    }

    // 9. The beard waits for a second try.
    SetActive(beardRoot, false);
}

// ---- strands and score ----

void Character::AddHairMesh(HairMesh* _hairMesh) {
    if (!_hairMesh)
        return;
    hairMeshes.emplace_back(_hairMesh);
    // Stored in the customer's space, so the entry stays right when the customer slides or is
    // placed after the hair is made.
    Engine::Vector3 world = _hairMesh->CTransform()->Position();
    hairMeshCache.push_back({ToCharacterSpace(world.XY()), _hairMesh->CutType(), false});
    if (_hairMesh->CutType() == HairMesh::CutTypes::Yes) {
        // This list and the count keep their entries when strands are cut. The count is the fixed
        // total that the score and the end of the cut are measured against.
        hairMeshToCuts.emplace_back(_hairMesh);
        ++hairMeshToCut;
    }
}

void Character::AddHairMeshCutted(HairMesh* _hairMesh) {
    if (!_hairMesh)
        return;
    // The sweep cuts from the last strand to the first, so look from the end.
    Engine::Ref<HairMesh> ref(_hairMesh);
    // The same index is erased from both lists to keep them in step, and later entries move down
    // by one. A caller walking by index must therefore go from the end. The score below changes
    // even if the strand is not found, so each strand should be reported once.
    for (size_t i = hairMeshes.size(); i-- > 0;) {
        if (hairMeshes[i] == ref) {
            hairMeshes.erase(hairMeshes.begin() + static_cast<std::ptrdiff_t>(i));
            hairMeshCache.erase(hairMeshCache.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    switch (_hairMesh->CutType()) {
        case HairMesh::CutTypes::No:
            // One wrong cut spoils perfection until ResetCharacter; later good cuts do not restore
            // it.
            perfect = false;
            // The tuning holds integers: the step is a float division, never 1 / 50 = 0.
            score -= 1.0f / static_cast<float>(Setting::HairMeshError());
            break;
        case HairMesh::CutTypes::Yes:
            ++hairMeshToCutCutted;
            // The buffer lets the score fill up before the last strand: with 100 to cut and a
            // buffer of 10, each is worth 1/90. The lower bound of 1 prevents a zero or negative
            // divisor when there are fewer strands than the buffer.
            score += 1.0f / static_cast<float>(
                                std::max(1, hairMeshToCut - Setting::HairMeshErrorBuffer()));
            break;
        case HairMesh::CutTypes::Undefined:
            break;
    }
    // Good cuts beyond the full score are not saved up: at 1, a wrong cut worth 0.02 leaves 0.98.
    score = std::clamp(score, -1.0f, 1.0f);
    if (score <= -1.0f + kLoseTolerance)
        lose = true;
    // Losing is final until ResetCharacter: the flag stays set, and good cuts made afterwards are
    // pinned back to -1.
    if (lose)
        score = -1.0f;
}

void Character::AnalyseHairCut() {
    // The cut is done when no more than the automatic share is left: with 100 to cut and a share
    // of 5, at the 95th. A customer with nothing to cut passes at once. The flag then holds until
    // ResetCharacter.
    if (hairMeshToCutCutted + Setting::HairAutoCut() >= hairMeshToCut)
        hairCutDone = true;
}

void Character::AnalyseHairCutEnd() {
    // Same condition as in AnalyseHairCut, but this one hides the strands left over.
    if (hairMeshToCutCutted + Setting::HairAutoCut() < hairMeshToCut)
        return;
    for (const Engine::Ref<HairMesh>& ref : hairMeshToCuts) {
        HairMesh* hairMesh = ref.Get();
        // The list still holds strands that were cut, and those already destroyed come back null.
        if (!hairMesh)
            continue;
        hairMesh->GetNode().SetActive(false);
        for (size_t i = 0; i < hairMeshes.size(); ++i) {
            // Marked hidden rather than erased, so the indices stay valid. Neither the score nor
            // the count of cut strands changes.
            if (hairMeshes[i] == ref)
                hairMeshCache[i].hidden = true;
        }
    }
}

// ---- steps ----

void Character::StepReady() {
    state = States::Ready;
    // The pulse goes on through the cutting and after it; only ResetCharacter turns it off.
    hairBlink = true;
}

void Character::StepStart() {
    state = States::CutStarted;
}

void Character::StepFinish() {
    state = States::CutFinished;
}

void Character::OnEnable() {
    // Guards against subscribing twice, which could make each step signal arrive more than once.
    if (listening)
        return;
    listening = true;
    Vesk::Signals::Get<Common::SignalStepReady>()->AddListener(this, &Character::StepReady);
    Vesk::Signals::Get<Common::SignalStepStart>()->AddListener(this, &Character::StepStart);
    Vesk::Signals::Get<Common::SignalStepFinish>()->AddListener(this, &Character::StepFinish);
}

void Character::OnDisable() {
    // OnDestroy calls this method too, so the listeners are removed only if they are still
    // registered.
    if (listening) {
        listening = false;
        Vesk::Signals::Get<Common::SignalStepReady>()->RemoveListener(this, &Character::StepReady);
        Vesk::Signals::Get<Common::SignalStepStart>()->RemoveListener(this, &Character::StepStart);
        Vesk::Signals::Get<Common::SignalStepFinish>()->RemoveListener(this,
                                                                       &Character::StepFinish);
    }
    CancelBlinks();
}

void Character::OnDestroy() {
    OnDisable();
    CharacterParts::TakeOff(worn);
    // Emptied so that the same images cannot be given back a second time.
    worn.clear();
}

void Character::ClearHairLists() {
    hairMeshToCut = 0;
    hairMeshToCutCutted = 0;
    hairMeshToCuts.clear();
    hairMeshes.clear();
    hairMeshCache.clear();
}

void Character::ResetCharacter() {
    score = 0.0f;
    perfect = true;
    lose = false;
    hairCutDone = false;
    hairBlink = false;
    // Must come before the patterns generate again, or the new strands would be added to the old
    // lists and counts, and the total to cut would be too high.
    ClearHairLists();
    for (const auto& tear : tears) {
        if (auto* effect = tear.Get())
            effect->Stop();
    }
    // A retry goes straight back to cutting without passing through Ready. Parts, colours and the
    // chosen pattern are kept, so it is the same customer with fresh hair.
    state = States::CutStarted;
    if (HairPattern* pattern = hairPattern.Get()) {
        pattern->DestroyGenerateHair();
        pattern->Generate(this, HairPattern::HairTypes::Hair);
    }
    if (HairPattern* beard = beardPattern.Get()) {
        beard->DestroyGenerateHair();
        beard->Generate(this, HairPattern::HairTypes::Beard);
    }
}

void Character::DestroyCharacter() {
    // The hair goes before the lists that refer to it, and the node last. The worn images are
    // given back later, in OnDestroy.
    if (HairPattern* pattern = hairPattern.Get())
        pattern->DestroyGenerateHair();
    if (HairPattern* beard = beardPattern.Get())
        beard->DestroyGenerateHair();
    ClearHairLists();
    CancelBlinks();
    GetNode().Destroy();
}

void Character::Cry() {
    for (const auto& tear : tears) {
        if (auto* effect = tear.Get())
            effect->Play();
    }
}

// ---- every frame: mood, hair pulse, idle blinks ----

void Character::OnFrame() {
    UpdateMood();
    blinkTime += Vesk::VeskTime::Delta();
    // A smoothing of 0 makes the pulse switch on or off at once.
    UpdateBlinkHair(hairBlink ? kHairBlinkTarget : 0.0f, 0.0f);
    UpdateIdleBlink();
}

void Character::ShowMood(int _level) {
    SpritePtr eyeSprite = eye ? eye->GetSprite(_level) : nullptr;
    Show(eyeLeftSpriteRenderer, eyeSprite);
    Show(eyeRightSpriteRenderer, eyeSprite);
    SpritePtr eyebrowSprite = eyebrow ? eyebrow->GetSprite(_level) : nullptr;
    Show(eyebrowLeftSpriteRenderer, eyebrowSprite);
    Show(eyebrowRightSpriteRenderer, eyebrowSprite);
    Show(mouthSpriteRenderer, mouth ? mouth->GetSprite(_level) : nullptr);
}

int Character::MoodLevel(float _score) {
    // Nearest level, ties to even: 0.5 gives 2 (1.5 rounds up), 5/6 gives 2 (2.5 rounds down).
    return static_cast<int>(std::nearbyint(_score * 3.0f));
}

void Character::UpdateMood() {
    int level = MoodLevel(score);
    float now = Vesk::VeskTime::Current();
    // After a change the face holds for the buffer time, so quick cuts do not make it flicker. The
    // level is worked out afresh each frame, so levels passed meanwhile are skipped. The first
    // change is free, as the limit starts at minus infinity.
    if (level == currentState || nextChangePossible > now)
        return;
    currentState = level;
    ShowMood(level);
    nextChangePossible = now + Setting::ChangeBufferDuration();
}

void Character::UpdateBlinkHair(float _blinkTarget, float _smooth) {
    if (_smooth <= 0.0f) {
        valueBlinkMax = _blinkTarget;
        // Cleared so that a later smoothed call does not start with leftover speed.
        valueBlinkMaxVelocity = 0.0f;
    } else {
        valueBlinkMax = Vesk::SmoothDamp(valueBlinkMax, _blinkTarget, valueBlinkMaxVelocity,
                                         _smooth, Vesk::VeskTime::Delta());
    }
    // The fractional part repeats the curve once per unit of time: 3.25 gives a phase of 0.25.
    // With a peak of 0.5, a curve value of 0.8 gives an intensity of 0.4.
    float phase = blinkTime - std::floor(blinkTime);
    float intensity = valueBlinkMax * Setting::HairBlinkAnimationCurve().Evaluate(phase);
    // There is no material until Initialize has run.
    if (materialToCut)
        HairMaterials::SetGridIntensity(*materialToCut, intensity);
}

void Character::UpdateIdleBlink() {
    float now = Vesk::VeskTime::Current();
    // The time starts at infinity, so no blink happens before Initialize sets it.
    if (now < nextBlinkAt)
        return;
    // Rescheduled even when blinking is off, so switching it back on does not set off an overdue
    // blink at once.
    nextBlinkAt = now + blinkEvery.Random();
    if (!canBlink)
        return;
    // One draw for both eyes, so they reopen together.
    float duration = blinkDuration.Random();
    BlinkLeft(duration);
    BlinkRight(duration);
}

void Character::BlinkLeft(float _duration) {
    // Each eye has its own handle, so a wink on one side leaves the other's reopening alone.
    CloseEyeFor(eyeLeftNode, eyeLeftRetinaNode, eyeLeftClosedNode, blinkLeftTween, _duration,
                GetNode());
}

void Character::BlinkRight(float _duration) {
    CloseEyeFor(eyeRightNode, eyeRightRetinaNode, eyeRightClosedNode, blinkRightTween, _duration,
                GetNode());
}

void Character::CancelBlinks() {
    Engine::Routines::Stop(blinkLeftTween);
    Engine::Routines::Stop(blinkRightTween);
}

// ---- read-only ----

float Character::Score01() const {
    // Maps -1 to 0, a fresh score of 0 to 0.5, and 1 to 1.
    return std::clamp((score + 1.0f) * 0.5f, 0.0f, 1.0f);
}

Engine::Vector2 Character::ToCharacterSpace(Engine::Vector2 _world) const {
    return GetNode().InverseTransformPoint(_world);
}

Engine::Vector2 Character::ToWorldSpace(Engine::Vector2 _local) const {
    return GetNode().TransformPoint(_local);
}

Engine::Vector3 Character::MouthPosition() const {
    if (auto* renderer = mouthSpriteRenderer.Get())
        return renderer->GetNode().Position();
    // Without a mouth renderer the customer's own position stands in.
    return GetNode().Position();
}

ArmCoin* Character::GetArmCoin() const {
    return armCoin.Get();
}

}  // namespace Games
