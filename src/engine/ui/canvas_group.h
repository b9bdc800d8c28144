#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace Engine::UI {

// Opacity and tap rules for a subtree. Opacities multiply down the tree; one group that is not
// interactable makes every widget below it non-interactable; one group that does not block
// taps lets taps pass through everything below it.
class CanvasGroup : public Component {
  public:
    CanvasGroup() : Component(kRoleCanvasGroup) {}
    float Alpha() const { return m_alpha; }
    void SetAlpha(float _alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool _interactable) { m_interactable = _interactable; }
    bool BlocksTaps() const { return m_blocksTaps; }
    void SetBlocksTaps(bool _blocks) { m_blocksTaps = _blocks; }

    // The combined rules of every enabled group on the node and its ancestors.
    static float AlphaFor(const Node& _node);
    static bool InteractableFor(const Node& _node);
    static bool BlocksTapsFor(const Node& _node);

  private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksTaps = true;
};

}  // namespace Engine::UI
