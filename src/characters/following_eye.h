#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Games {

// Moves an eye's pupil toward the cutting tool while a finger drags it, and back to the centre
// when the finger lifts.
class FollowingEye : public Engine::Component {
  public:
    float displacementFactor = 0.25f;  // pupil offset per world unit of distance to the tool
    float displacementMax = 1.0f;
    float eyePositionSmoothTime = 0.5f;            // seconds
    Engine::Ref<Engine::Node> eyeCenterTransform;  // the pupil node
    Engine::Vector2 mirrorFactor{1.0f, 1.0f};

    Engine::Vector3 eyePosition, eyePositionTarget, eyePositionVelocity;

    uint8_t Steps() const override { return Engine::kStepFrame; }
    // The finger followed, or -1.
    int FollowedFinger() const { return m_finger; }
    // One frame of _deltaTime seconds.
    void Step(float _deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    int m_finger = -1;  // _fingerOnScreen
    int m_down = 0, m_up = 0;
};

}  // namespace Games
