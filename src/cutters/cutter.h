#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"

namespace Games {

class Character;
class CutterTemplate;
class HairMesh;

// The cutting tool the player drags over the head. Exactly one is in play at a time. The frame
// step only moves the tool's node to the finger; the physics step sweeps the segment the node
// travelled since the previous physics step against every uncut strand of the customer in the
// chair, so however fast the finger moves, every strand along its path is judged.
class Cutter : public Engine::Component {
  public:
    // The tool in play, or none.
    static Cutter* LoadedCutter();

    // Equips the tool of the shop's selected item.
    static void LoadCutter();
    // Equips the tool of this item; a locked or unknown id equips the category's default item.
    // Selecting it saves the selection.
    static void LoadCutter(const std::string& _id);
    // Replaces the tool in play by a new copy of _template, and selects nothing: the way in for
    // previews that must leave the player's save alone. Returns the new tool, or none when the
    // template builds no tool.
    static Cutter* Equip(const CutterTemplate& _template);

    // One sweep at _cursorPosition; returns whether anything was cut. _deltaTime is unused.
    bool CutHair(Engine::Vector2 _cursorPosition, float _deltaTime);
    // Knocks off every hat the tool's circle met on its way; returns whether it met any.
    bool CheckHat();
    // The point of the segment _origin → _end nearest to _point.
    static Engine::Vector2 ClosestPointOnLine(Engine::Vector2 _origin, Engine::Vector2 _end,
                                              Engine::Vector2 _point);

    void StepReady() {}
    void StepFinish();
    void OnFingerDown(const Engine::Finger& _finger);
    void OnFingerUp(const Engine::Finger& _finger);

    // A finger takes the tool / lifts from it.
    virtual void OnStartCutting() = 0;
    virtual void OnStopCutting() = 0;

    // ---- authored ----
    Engine::Ref<Engine::Render::ParticleSystem> particleSystem;
    Engine::Ref<Engine::Render::ParticleSystem> particleSystemExplode;
    float planValue = 0.0f;  // depth of the tool's node

    // ---- read-only state ----
    float RadiusSqr() const { return radiusSqr; }
    float RadiusAttentionSqr() const { return radiusAttentionSqr; }
    float RadiusCutEverythingSqr() const { return radiusCutEverythingSqr; }
    Engine::Vector2 CursorPosition() const { return cursorPosition; }
    Engine::Vector2 CursorPrevPosition() const { return cursorPrevPosition; }
    Engine::Vector2 CursorMovement() const { return cursorMovement; }
    bool Cut() const { return cut; }
    bool CutNotToCut() const { return cutNotToCut; }
    bool AttentionFeedback() const { return attentionFeedback; }
    float AttentionFeedbackPercent() const { return attentionFeedbackPercent; }
    std::optional<int> FingerOnScreen() const { return fingerOnScreen; }
    bool Cutting() const { return cutting; }
    float LastHairNotToCutAt() const { return lastHairNotToCutAt; }
    bool CutNotToCutStart() const { return cutNotToCutStart; }
    float lastHairNotToCutDelay = 0.5f;

    uint8_t Steps() const override { return Engine::kStepFrame | Engine::kStepPhysics; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() final;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // Makes _cutter the tool in play without equipping anything (tools built by hand).
    static void SetLoadedCutter(Cutter* _cutter);

    // What a tool adds to the frame step, after the node has followed the finger.
    virtual void OnCutterFrame() {}

    // The followed finger, when it is still on the screen.
    const Engine::Finger* Finger() const;
    // A screen position in pixels → world (x, y) through the main camera.
    static Engine::Vector2 ScreenToWorld(Engine::Vector2 _screen);
    // Puts the tool's node at the finger's world position, at depth planValue.
    void PlaceAtFinger(const Engine::Finger& _finger);

  private:
    friend class CutterTemplate;

    void StartListening();
    void StopListening();
    void ComputeRadii();
    void PlayParticles(Engine::Render::ParticleSystem* _particles, const Character& _character);

    float radiusSqr = 0.0f;
    float radiusAttentionSqr = 0.0f;
    float radiusCutEverythingSqr = 0.0f;
    Engine::Vector2 cursorPosition;
    Engine::Vector2 cursorPrevPosition;
    Engine::Vector2 cursorMovement;

    // Scratch of one sweep, kept so that a sweep allocates nothing.
    float b_distance = 0.0f;
    Engine::Vector2 b_closestpointOnLine;
    HairMesh* b_HairMesh = nullptr;
    std::vector<Engine::Ref<HairMesh>> b_HairMesheNotToCutsOnRadius;
    std::vector<Engine::CastHit2D> b_hatHits;
    uint32_t hatMask = 0;

    bool cut = false;
    bool cutNotToCut = false;
    bool attentionFeedback = false;
    float attentionFeedbackPercent = 0.0f;
    std::optional<int> fingerOnScreen;
    bool cutting = false;
    float lastHairNotToCutAt = 0.0f;
    bool cutNotToCutStart = false;

    bool listening = false;
    int fingerDownHandler = 0;
    int fingerUpHandler = 0;
};

}  // namespace Games
