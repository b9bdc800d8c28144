#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine::Render {

// A camera rig: while it is the live one (enabled, highest priority, the latest enabled
// winning ties), the main camera's CameraBrain moves the camera to the rig's position and
// size, blending from where the camera was over the brain's blend time.
class VirtualCamera : public Component {
  public:
    int priority = 10;
    float orthographicSize = 5.0f;

    static VirtualCamera* Live();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On the main camera's node: follows the live virtual camera in the late step.
class CameraBrain : public Component {
  public:
    float defaultBlend = 2.0f;  // seconds of an ease-in-out blend; 0 cuts

    bool IsBlending() const { return m_blending; }
    const VirtualCamera* Current() const;

    int ExecutionOrder() const override { return 10000; }  // after everything that moves rigs
    uint8_t Steps() const override { return kStepLateFrame; }
    // One late step of _dt seconds (tests call it directly).
    void Advance(float _dt);

  protected:
    void OnLateFrame() override;

  private:
    Ref<VirtualCamera> m_current;
    bool m_blending = false;
    float m_elapsed = 0.0f;
    Vector2 m_fromPosition;
    float m_fromSize = 5.0f;
};

}  // namespace Engine::Render
