#include "cutters/cutter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "characters/hat.h"
#include "cutters/cutter_template.h"
#include "cutters/vibration.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/signals/signal_hub.h"
#include "framework/time/vesk_time.h"
#include "game/common.h"
#include "game/game.h"
#include "game/names/layers.h"
#include "game/setting.h"
#include "screens/vignette.h"
#include "shop/catalogue.h"

namespace Games {
namespace {

using Levels::Common;

// Shorter than this, a segment is a point.
constexpr float kMinSegment = 0.00001f;
// Game time is a float sum of frame steps, so "0.5 s after" can land a hair early or late;
// the same slack as the vibration pacing keeps the window exactly half a second long.
constexpr float kRoundingSlack = 1e-4f;
// Room for the strands not to cut that one sweep can find, so a sweep never grows the list.
constexpr size_t kNotToCutRoom = 1024;
constexpr size_t kHatHitRoom = 16;
// Relative slack of the quick test on the distance to the tool's line.
constexpr float kLineMargin = 1e-5f;
// Particles per second, as a multiple of the effect's authored rate: a random integer in
// [250, 500).
constexpr int kEmissionMultiplierMin = 250;
constexpr int kEmissionMultiplierEnd = 500;

Engine::Ref<Cutter>& LoadedRef() {
    static Engine::Ref<Cutter> loadedCutter;
    static bool registered = [] {
        Engine::RegisterReset("Games::Cutter", [] { LoadedRef().Reset(); });
        return true;
    }();
    (void)registered;
    return loadedCutter;
}

Character* CurrentCharacter() {
    Levels::Level* level = Game::CurrentLevel();
    return level ? level->CurrentCharacter().Get() : nullptr;
}

// The point of the segment from _origin along the unit direction _u for _length that is
// nearest to _point.
inline Engine::Vector2 ClosestOnSegment(Engine::Vector2 _origin, Engine::Vector2 _u, float _length,
                                        Engine::Vector2 _point) {
    float along = std::clamp(Engine::Vector2::Dot(_point - _origin, _u), 0.0f, _length);
    return _origin + _u * along;
}

// Unit direction and length of _origin → _end; a direction of zero when the segment is a
// point.
inline void Direction(Engine::Vector2 _origin, Engine::Vector2 _end, Engine::Vector2& _u,
                      float& _length) {
    Engine::Vector2 d = _end - _origin;
    _length = d.Length();
    _u = _length < kMinSegment ? Engine::Vector2{} : d / _length;
}

void SetVignetteTarget(float _value) {
    Menus::Vignette::SetVignetteStrenght(_value);
}

}  // namespace

Cutter* Cutter::LoadedCutter() {
    return LoadedRef().Get();
}

void Cutter::SetLoadedCutter(Cutter* _cutter) {
    LoadedRef() = Engine::Ref<Cutter>(_cutter);
}

void Cutter::LoadCutter() {
    Shops::Selectable* shopCutter = Game::ShopCutter();
    Shops::Item* selected = shopCutter ? shopCutter->SelectedItem() : nullptr;
    LoadCutter(selected ? selected->ID() : std::string());
}

void Cutter::LoadCutter(const std::string& _id) {
    Shops::Selectable* shopCutter = Game::ShopCutter();
    if (!shopCutter) {
        Engine::Log::Warning("The shop has no tool category: equipping the default tool " +
                             std::string(CutterTemplate::kDefaultPath));
        if (const CutterTemplate* fallback = CutterTemplate::Load(CutterTemplate::kDefaultPath))
            Equip(*fallback);
        return;
    }
    auto* item = dynamic_cast<Shops::ItemCutter*>(shopCutter->GetItem(_id));
    if (!item || !item->IsUnlocked())
        item = dynamic_cast<Shops::ItemCutter*>(shopCutter->SelectedItemDefault());
    if (!item) {
        Engine::Log::Warning("The tool category has no default tool: no tool is equipped");
        return;
    }
    shopCutter->SetSelectedItem(*item);
    const CutterTemplate* tool = CutterTemplate::Load(item->Cutter());
    if (!tool) {
        Engine::Log::Error("The tool \"" + item->Label() + "\" has no usable template at \"" +
                           item->Cutter() + "\": no tool is equipped");
        return;
    }
    Equip(*tool);
}

Cutter* Cutter::Equip(const CutterTemplate& _template) {
    if (Cutter* old = LoadedCutter()) {
        // It goes at the end of the frame; until then it must not answer a finger or cut.
        old->StopListening();
        old->cutting = false;
        old->fingerOnScreen.reset();
        old->SetEnabled(false);
        old->GetNode().Destroy();
    }
    LoadedRef().Reset();
    Cutter* tool = _template.Instantiate();
    LoadedRef() = Engine::Ref<Cutter>(tool);
    return tool;
}

// ---- lifecycle ----

void Cutter::OnEnable() {
    StartListening();
}

void Cutter::OnDisable() {
    StopListening();
}

void Cutter::OnDestroy() {
    StopListening();
}

void Cutter::StartListening() {
    if (listening)
        return;
    listening = true;
    Vesk::Signals::Get<Common::SignalStepReady>()->AddListener(this, &Cutter::StepReady);
    Vesk::Signals::Get<Common::SignalStepFinish>()->AddListener(this, &Cutter::StepFinish);
    Engine::Ref<Cutter> self(this);
    fingerDownHandler = Engine::Input::AddFingerDown([self](const Engine::Finger& _finger) {
        if (Cutter* cutter = self.Get())
            cutter->OnFingerDown(_finger);
    });
    fingerUpHandler = Engine::Input::AddFingerUp([self](const Engine::Finger& _finger) {
        if (Cutter* cutter = self.Get())
            cutter->OnFingerUp(_finger);
    });
}

void Cutter::StopListening() {
    if (!listening)
        return;
    listening = false;
    Vesk::Signals::Get<Common::SignalStepReady>()->RemoveListener(this, &Cutter::StepReady);
    Vesk::Signals::Get<Common::SignalStepFinish>()->RemoveListener(this, &Cutter::StepFinish);
    Engine::Input::RemoveHandler(fingerDownHandler);
    Engine::Input::RemoveHandler(fingerUpHandler);
    fingerDownHandler = fingerUpHandler = 0;
}

void Cutter::OnStart() {
    ComputeRadii();
    hatMask = Layers::Hat.Mask();
    b_HairMesheNotToCutsOnRadius.reserve(kNotToCutRoom);
    b_hatHits.reserve(kHatHitRoom);
}

void Cutter::ComputeRadii() {
    const float dot = Setting::HairDotRadius();
    radiusSqr = (Setting::CutterRadius() + dot) * (Setting::CutterRadius() + dot);
    radiusAttentionSqr =
        (Setting::CutterRadiusAttention() + dot) * (Setting::CutterRadiusAttention() + dot);
    radiusCutEverythingSqr =
        (Setting::CutterRadiusCutEverything() + dot) * (Setting::CutterRadiusCutEverything() + dot);
}

// ---- fingers ----

void Cutter::OnFingerDown(const Engine::Finger& _finger) {
    if (fingerOnScreen || _finger.startedOverInterface)
        return;
    Character* character = CurrentCharacter();
    if (!character || !(character->OnStateReady() || character->OnStateCutStarted()))
        return;
    fingerOnScreen = _finger.id;
    cutting = true;
    cursorPosition = cursorPrevPosition = ScreenToWorld(_finger.position);
    cursorMovement = {};
    OnStartCutting();
}

void Cutter::OnFingerUp(const Engine::Finger& _finger) {
    if (!fingerOnScreen || *fingerOnScreen != _finger.id)
        return;
    fingerOnScreen.reset();
    cutting = false;
    cutNotToCutStart = false;
    SetVignetteTarget(0.0f);
    Character* character = CurrentCharacter();
    if (character && !character->OnStateCutFinished() &&
        (character->Lose() || character->HairCutDone())) {
        character->AnalyseHairCutEnd();
        Vesk::Signals::Get<Common::SignalStepFinish>()->Dispatch();
    }
    OnStopCutting();
}

void Cutter::StepFinish() {
    cutNotToCutStart = false;
    SetVignetteTarget(0.0f);
}

const Engine::Finger* Cutter::Finger() const {
    return fingerOnScreen ? Engine::Input::FindFinger(*fingerOnScreen) : nullptr;
}

Engine::Vector2 Cutter::ScreenToWorld(Engine::Vector2 _screen) {
    Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    return camera ? camera->ScreenToWorld(_screen).XY() : _screen;
}

void Cutter::PlaceAtFinger(const Engine::Finger& _finger) {
    Engine::Vector2 world = ScreenToWorld(_finger.position);
    GetNode().SetPosition({world.x, world.y, planValue});
}

// ---- steps ----

void Cutter::OnFrame() {
    if (const Engine::Finger* finger = Finger())
        PlaceAtFinger(*finger);
    OnCutterFrame();
}

void Cutter::OnPhysicsStep() {
    if (!cutting)
        return;
    Engine::Vector3 position = GetNode().Position();
    CutHair(position.XY(), Vesk::VeskTime::DeltaFixed());
    if (Character* character = CurrentCharacter())
        character->AnalyseHairCut();
}

Engine::Vector2 Cutter::ClosestPointOnLine(Engine::Vector2 _origin, Engine::Vector2 _end,
                                           Engine::Vector2 _point) {
    Engine::Vector2 u;
    float length = 0.0f;
    Direction(_origin, _end, u, length);
    return ClosestOnSegment(_origin, u, length, _point);
}

bool Cutter::CutHair(Engine::Vector2 _cursorPosition, float) {
    cursorPrevPosition = cursorPosition;
    cursorPosition = _cursorPosition;
    cursorMovement = cursorPosition - cursorPrevPosition;
    cut = false;
    cutNotToCut = false;
    attentionFeedback = false;
    attentionFeedbackPercent = 0.0f;
    b_HairMesheNotToCutsOnRadius.clear();
    int count = 0;
    const float now = Vesk::VeskTime::Current();

    Character* character = CurrentCharacter();
    if (character) {
        // The strand cache is in the customer's own space (it slides in after its hair is
        // laid out): bring the segment there once, and distances back by the customer's scale.
        const Engine::Vector2 origin = character->ToCharacterSpace(cursorPrevPosition);
        const Engine::Vector2 end = character->ToCharacterSpace(cursorPosition);
        const float unit =
            (character->ToWorldSpace({1.0f, 0.0f}) - character->ToWorldSpace({})).SqrLength();
        Engine::Vector2 u;
        float length = 0.0f;
        Direction(origin, end, u, length);
        // The warning rises linearly in squared distance, from 0 at the attention radius less
        // the cut-everything radius to 1 on the tool's path. Equal radii leave no room: 0.
        const float span = radiusAttentionSqr - radiusCutEverythingSqr;
        const float invSpan = span > 0.0f ? 1.0f / span : 0.0f;

        const std::vector<HairMeshCacheEntry>& cache = character->HairMeshCache();
        const std::vector<Engine::Ref<HairMesh>>& meshes = character->HairMeshes();
        // The hot loop keeps its values in locals: stores to the scratch fields would make the
        // compiler reload everything after each one.
        const float reach = radiusSqr;
        const HairMeshCacheEntry* entries = cache.data();
        // Last to first: cutting a strand takes it out of both lists, which moves only the
        // entries already visited.
        // Most strands are farther from the tool's line than its reach: the squared distance
        // to the line rules them out before the closest point is worked out. The margin keeps
        // rounding from ruling out a strand the exact test below would take.
        const float reachLocal = unit > 0.0f ? reach / unit * (1.0f + kLineMargin)
                                             : std::numeric_limits<float>::infinity();
        for (size_t i = std::min(cache.size(), meshes.size()); i-- > 0;) {
            const HairMeshCacheEntry& entry = entries[i];
            const float across = Engine::Vector2::Cross(u, entry.position - origin);
            if (across * across > reachLocal || entry.hidden)
                continue;
            const Engine::Vector2 closest = ClosestOnSegment(origin, u, length, entry.position);
            const float distance = (entry.position - closest).SqrLength() * unit;
            if (!(distance < reach))
                continue;
            b_closestpointOnLine = closest;
            b_distance = distance;
            b_HairMesh = meshes[i].Get();
            if (!b_HairMesh || !b_HairMesh->GetNode().ActiveInHierarchy())
                continue;
            if (entry.cutType == HairMesh::CutTypes::Yes) {
                cut = true;
                ++count;
                b_HairMesh->Cut();
                continue;
            }
            lastHairNotToCutAt = now;
            b_HairMesheNotToCutsOnRadius.emplace_back(b_HairMesh);
            if (b_distance < radiusAttentionSqr) {
                attentionFeedback = true;
                attentionFeedbackPercent =
                    std::max(attentionFeedbackPercent,
                             (radiusAttentionSqr - b_distance - radiusCutEverythingSqr) * invSpan);
            }
            if (b_distance < radiusCutEverythingSqr) {
                cut = true;
                cutNotToCut = true;
            }
        }
        b_HairMesh = nullptr;
    }

    if (cutNotToCut || cutNotToCutStart) {
        attentionFeedbackPercent = 1.0f;
        cutNotToCutStart = lastHairNotToCutAt + kRoundingSlack >= now - lastHairNotToCutDelay;
        Vibration::CutWrong();
        count += static_cast<int>(b_HairMesheNotToCutsOnRadius.size());
        for (size_t i = b_HairMesheNotToCutsOnRadius.size(); i-- > 0;) {
            if (HairMesh* mesh = b_HairMesheNotToCutsOnRadius[i].Get())
                mesh->Cut();
        }
    }

    SetVignetteTarget(attentionFeedback || cutNotToCutStart ? attentionFeedbackPercent : 0.0f);
    CheckHat();
    if (!cut)
        return false;

    // A tuning without a strongest count gives the strongest pulse.
    const float maxAt = Setting::VibrationCutterMaxAt();
    Vibration::Cut(maxAt > 0.0f ? std::clamp(static_cast<float>(count) / maxAt, 0.0f, 1.0f) : 1.0f);
    if (character) {
        PlayParticles(particleSystem.Get(), *character);
        PlayParticles(particleSystemExplode.Get(), *character);
        if (character->OnStateReady())
            Vesk::Signals::Get<Common::SignalStepStart>()->Dispatch();
    }
    return true;
}

void Cutter::PlayParticles(Engine::Render::ParticleSystem* _particles,
                           const Character& _character) {
    if (!_particles)
        return;
    _particles->rateMultiplier =
        static_cast<float>(Engine::Random::Range(kEmissionMultiplierMin, kEmissionMultiplierEnd));
    _particles->startColor = cutNotToCut ? _character.ColorToKeep() : _character.ColorToCut();
    _particles->Play();
}

bool Cutter::CheckHat() {
    const float distance = cursorMovement.Length();
    const Engine::Vector2 direction =
        distance < kMinSegment ? Engine::Vector2{} : cursorMovement / distance;
    int hits = Engine::Physics2D::CircleCast(cursorPrevPosition, Setting::CutterRadius(), direction,
                                             distance, hatMask, b_hatHits);
    for (int i = 0; i < hits; ++i) {
        Engine::Node* node = b_hatHits[static_cast<size_t>(i)].node.Get();
        if (Hat* hat = node ? node->GetComponentInParent<Hat>() : nullptr)
            hat->Fly(cursorMovement, cursorPrevPosition);
    }
    return hits > 0;
}

}  // namespace Games
