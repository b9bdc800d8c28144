#pragma once

#include "engine/ui/layout_group.h"

namespace Engine::UI {

// Stacks the active children from the top down, each at its own height, separated by spacing.
// With controlChildWidth each child is stretched to the inner width.
class VerticalLayout : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool controlChildWidth = true;

    void Arrange() override;
    // Height of the stack, padding included.
    float PreferredHeight() const;
};

}  // namespace Engine::UI
