#pragma once

#include <vector>

#include "cutters/cutter.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Games {

// What every tool has for its looks: its sprites, the node that is scaled, turned and flipped,
// and the show / hide animation of the tools that appear only while a finger holds them.
class DisplayCutter : public Cutter {
  public:
    std::vector<Engine::Ref<Engine::Render::SpriteRenderer>> spriteRenderers;
    Engine::Ref<Engine::Node> transformSaw;
    float displayAnimationDuration = 0.1f;
    Engine::Tween displayTween;

    static constexpr float kHiddenScale = 0.5f;

  protected:
    // Invisible until touched: half size, every sprite transparent.
    void SetupDisplay();
    // Grows to full size with OutBack while the sprites fade in.
    void Show();
    // Shrinks back with InBack; the sprites fade out from halfway through the shrink.
    void Hide();
    // _node turns in its own frame from _from to 0 degrees over _duration, linear, looping
    // forever as _loop says (for as long as the node lives).
    static void LoopRotation(const Engine::Ref<Engine::Node>& _node, float _from, float _duration,
                             Engine::LoopType _loop);
};

// A tool that points where the finger goes: its orientation glides toward the finger's
// movement, and transformSaw turns to it. The art points along its local +y, so the node's
// rotation about the depth axis is atan2(orientation) − 90°.
class PointingCutter : public DisplayCutter {
  public:
    float orientationSmoothTime = 0.1f;
    Engine::Vector2 orientation{0.0f, 1.0f};
    Engine::Vector2 orientationVelocity;

    // Below this many pixels of movement in a frame, the tool keeps its orientation.
    static constexpr float kMinMovement = 0.05f;

  protected:
    void OnCutterFrame() override;
    // The direction to glide toward for a finger that moved _movement pixels this frame.
    virtual Engine::Vector2 TargetDirection(const Engine::Finger& _finger,
                                            Engine::Vector2 _movement) const;
    // After transformSaw has turned, for a finger that moved (|_movement| > kMinMovement).
    virtual void AfterPointing(Engine::Vector2) {}
    // Points from the finger toward the screen centre at once and puts the node at the finger.
    void StartDirection();
    void ApplyRotation();

    // _v normalised, or _fallback when _v has no direction (a finger exactly at the screen
    // centre must not turn the tool into a NaN the smoothing would keep for good).
    static Engine::Vector2 DirectionOr(Engine::Vector2 _v, Engine::Vector2 _fallback);
    static Engine::Vector2 ScreenCentre();
};

}  // namespace Games
