#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/layout_group.h"

namespace Engine::UI {

class RectTransform;

// Places the active children in cells, left to right then top to bottom, each child sized to
// the cell.
class GridLayout : public LayoutGroup {
  public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    // 0: as many columns as fit in the width (at least one).
    int fixedColumnCount = 0;

    void Arrange() override;

    int Columns() const;
    // Where cell _index of _count goes, in the grid node's local space.
    Rect CellRect(int _index, int _count) const;
    // The size the cells of _count children need, padding included.
    Vector2 PreferredSize(int _count) const;

    // The children that take part in a layout: active, with a rectangle.
    static std::vector<RectTransform*> LayoutChildren(const Node& _node);

  protected:
    bool SettingsChanged() override;

  private:
    // CellRect with the column count and the used size worked out once for all cells.
    Rect CellRectIn(const Rect& _r, int _columns, Vector2 _used, int _index) const;

    Vector2 m_lastCellSize, m_lastSpacing;
    int m_lastFixedColumnCount = 0;
};

}  // namespace Engine::UI
