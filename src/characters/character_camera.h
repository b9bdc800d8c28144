#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"
#include "framework/core/delegate.h"
#include "framework/core/range.h"

namespace Games {

// Frames the customer for the screen's shape: the ratio (width / height), clamped to
// ratioRange, chooses the rig's size and height between the ends of their ranges.
class CharacterCamera : public Engine::Component {
  public:
    // ---- authored ----
    Engine::Ref<Engine::Render::VirtualCamera> virtualCamera;
    Vesk::Range ratioRange, sizeRange, heightRange;

    Engine::Vector3 defaultPosition;

    void OnRatioChanged();
    // Where ratio _ratio falls in ratioRange, 0..1 (0 for an empty range).
    float RatioPercent(float _ratio) const;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    Vesk::Delegate<> m_onRatioChanged;
    bool m_subscribed = false;
};

}  // namespace Games
