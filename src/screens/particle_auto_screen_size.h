#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_particles.h"

namespace Menus {

// Spreads an interface emitter over the whole screen: when it starts (is enabled), the
// emitter's shape becomes a rectangle the size of the screen, so its particles rise from
// everywhere on it.
class ParticleAutoScreenSize : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::UiParticles> particleSystem;

    // The screen's size in the canvas units the emitter counts (screen pixels over the
    // canvas's scale).
    static Engine::Vector2 ScreenSizeInCanvasUnits();

    // Created with its scene before the emitter, which bursts as soon as it is enabled: the
    // first burst already covers the screen.
    int ExecutionOrder() const override { return -1; }

  protected:
    void OnEnable() override;
};

}  // namespace Menus
