#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {

// Clips the node's subtree to its rectangle: nothing outside is drawn or can be tapped
// (the page snapper's viewport uses it).
class RectClip : public Component {
  public:
    RectClip() : Component(kRoleClip) {}
};

}  // namespace Engine::UI
