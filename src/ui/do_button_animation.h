#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Vesk {

// Gives an existing button the animated button's life (idle sway, hover growth, press
// squash) without changing how it clicks. Every animation waits for the button to be
// interactable; the button raises its own click.
class DoButtonAnimation : public Engine::Component {
  public:
    // The button whose interactability gates the animations (the one on this node when empty).
    Engine::Ref<Engine::UI::Button> button;
    // The animated icon (this node when empty).
    Engine::Ref<Engine::Node> iconTransform;
    Engine::Tween loopSequence;
    bool idleMovement = false;

    float idleRotation = 2.5f;
    float idleScale = 0.05f;
    float idleDuration = 1.0f;
    float hoverScale = 0.25f;
    float clickScale = 0.75f;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Engine::Node* Icon() const;
    bool Interactable() const;
    int m_enterId = 0;
    int m_leaveId = 0;
    int m_pressId = 0;
    bool m_hoverApplied = false;  // the pointer's growth is on the icon
};

}  // namespace Vesk
