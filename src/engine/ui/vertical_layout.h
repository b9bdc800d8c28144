#pragma once

#include <vector>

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

  protected:
    bool SettingsChanged() override;

  private:
    float HeightOf(const std::vector<RectTransform*>& _children) const;
    float m_lastSpacing = 0.0f;
    bool m_lastControlChildWidth = true;
};

}  // namespace Engine::UI
