/*
 * Derives a grid's cell size from its rectangle in the late frame step, so the cells follow
 * changes of size, spacing, padding or counts. Any cellSize set elsewhere is overwritten at the
 * next step.
 */
#include "ui/fixed_grid_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Vesk {

Engine::Vector2 FixedGridLayout::CellSize(Engine::Vector2 _size,
                                          const Engine::UI::GridLayout& _grid, int _column,
                                          int _row, bool _square) {
    // Three columns have two gaps: a width of 340 with spacing 10 and padding 10 on both sides
    // leaves 340 - 20 - 20 = 300, or 100 a cell. The max keeps a count of zero from adding a gap
    // back.
    const float width = _size.x - _grid.spacing.x * static_cast<float>(std::max(0, _column - 1)) -
                        (_grid.padding.left + _grid.padding.right);
    const float height = _size.y - _grid.spacing.y * static_cast<float>(std::max(0, _row - 1)) -
                         (_grid.padding.top + _grid.padding.bottom);
    // No columns or rows leaves nothing to divide; keep the cells empty instead of infinite.
    Engine::Vector2 cell{_column > 0 ? width / static_cast<float>(_column) : 0.0f,
                         _row > 0 ? height / static_cast<float>(_row) : 0.0f};
    if (_square) {
        // The smaller side fits both ways; the longer direction is then left partly unfilled.
        const float side = std::min(cell.x, cell.y);
        cell = {side, side};
    }
    return cell;
}

void FixedGridLayout::OnStart() {
    if (!rectTransform)
        rectTransform = GetNode().GetComponent<Engine::UI::RectTransform>();
    if (!gridLayoutGroup)
        gridLayoutGroup = GetNode().GetComponent<Engine::UI::GridLayout>();
}

void FixedGridLayout::OnLateFrame() {
    Engine::UI::RectTransform* rect = rectTransform.Get();
    Engine::UI::GridLayout* grid = gridLayoutGroup.Get();
    if (!rect || !grid)
        return;
    grid->cellSize = CellSize(rect->Size(), *grid, column, row, square);
}

}  // namespace Vesk
