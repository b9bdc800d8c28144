#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/cameras/vesk_camera.h"
#include "framework/core/execution_order.h"

namespace Vesk {

// A camera rig the VeskCamera switches between: it sits on a node with a virtual camera, and
// the rig is live while its node is shown.
class ManagedCameraNotTyped : public Engine::Component {
  public:
    bool activate = true;
    bool startActivate = false;  // authored: active when created
    bool stayActivate = false;   // authored: never hidden

    int ExecutionOrder() const override { return ExecutionOrder::kManagedCamera; }

    void Activate(bool _force);
    // Hides the rig's node now, or after _delay seconds of scaled game time.
    void Deactivate(float _delay);

  protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnAfterFrame() {}

  private:
    Engine::Tween m_pendingHide;
};

template <class T>
class ManagedCamera : public ManagedCameraNotTyped {
  public:
    void Switch(float _fadeTime) { VeskCamera::SwitchToManagedCamera<T>(_fadeTime); }
};

}  // namespace Vesk
