/*
 * Turns a child count and the grid's width into rows of equal cells. Arrange() works out the
 * columns and the used size once, then turns each child's index into a rectangle through
 * CellRectIn(). CellRect() takes the same path for a single cell, so the two agree.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

std::vector<RectTransform*> GridLayout::LayoutChildren(const Node& _node) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < _node.ChildCount(); ++i) {
        if (RectTransform* rt = LayoutRectOf(*_node.Child(i)))
            out.push_back(rt);
    }
    return out;
}

int GridLayout::Columns() const {
    if (fixedColumnCount > 0)
        return fixedColumnCount;
    const RectTransform* rt = RectOfNode(GetNode());
    float inner = (rt ? rt->Size().x : 0.0f) - padding.left - padding.right;
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 460 wide
    // with cells of 140 and gaps of 20 gives 480 / 160 = 3.
    float step = cellSize.x + spacing.x;
    if (step <= 0.0f)
        return 1;
    // A tiny tolerance so that an exact fit is not lost to rounding.
    int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step));
    return std::max(1, fit);
}

Vector2 GridLayout::PreferredSize(int _count) const {
    // A single short row counts only the cells it has, so alignment moves the visible block: 2
    // children in 3 columns use 300, not 460.
    int columns = std::max(1, std::min(Columns(), std::max(_count, 1)));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    int rows = _count <= 0 ? 0 : (_count + Columns() - 1) / Columns();
    float w = columns * cellSize.x + (columns - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

Rect GridLayout::CellRect(int _index, int _count) const {
    const RectTransform* rt = RectOfNode(GetNode());
    return CellRectIn(rt ? rt->LocalRect() : Rect{}, Columns(), PreferredSize(_count), _index);
}

Rect GridLayout::CellRectIn(const Rect& _r, int _columns, Vector2 _used, int _index) const {
    float freeX = _r.width - _used.x;
    float freeY = _r.height - _used.y;
    int column = _index % _columns;
    int row = _index / _columns;
    float x = _r.x + padding.left + freeX * AlignX() + column * (cellSize.x + spacing.x);
    // Rows are subtracted because y points up.
    float top = _r.YMax() - padding.top - freeY * AlignY() - row * (cellSize.y + spacing.y);
    return {x, top - cellSize.y, cellSize.x, cellSize.y};
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*>& children = Children();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const RectTransform* rt = RectOfNode(GetNode());
    const Rect r = rt ? rt->LocalRect() : Rect{};
    const int columns = Columns();
    const Vector2 used = PreferredSize(count);
    for (int i = 0; i < count; ++i)
        children[i]->SetRectInParent(CellRectIn(r, columns, used, i));
}

bool GridLayout::SettingsChanged() {
    // Called first and unconditionally, since the base also records its own values.
    bool changed = LayoutGroup::SettingsChanged();
    changed = changed || m_lastCellSize != cellSize || m_lastSpacing != spacing ||
              m_lastFixedColumnCount != fixedColumnCount;
    m_lastCellSize = cellSize;
    m_lastSpacing = spacing;
    m_lastFixedColumnCount = fixedColumnCount;
    return changed;
}

}  // namespace Engine::UI
