#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vesk {

// An icon of a pool that flies across the interface (a coin, a like). It is free while its
// node is inactive; positions are interface world positions (screen pixels, y up).
class FlyingIcon : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;

    bool IsAvailable() const;
    void Hide();

  protected:
    // Shown at _from at half size and full opacity. A restarted icon first drops its earlier
    // flight, whose end would hide it mid-flight.
    void Restart(Engine::Vector2 _from);
    Engine::Tween m_flight;
};

}  // namespace Vesk
