#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

std::vector<RectTransform*> GridLayout::LayoutChildren(const Node& _node) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < _node.ChildCount(); ++i) {
        Node* child = _node.Child(i);
        if (!child->ActiveSelf() || child->IsDestroying())
            continue;
        if (auto* rt = child->GetComponent<RectTransform>())
            out.push_back(rt);
    }
    return out;
}

int GridLayout::Columns() const {
    if (fixedColumnCount > 0)
        return fixedColumnCount;
    const auto* rt = GetNode().GetComponent<RectTransform>();
    float inner = (rt ? rt->Size().x : 0.0f) - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    if (step <= 0.0f)
        return 1;
    // A tiny tolerance so that an exact fit is not lost to rounding.
    int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step));
    return std::max(1, fit);
}

Vector2 GridLayout::PreferredSize(int _count) const {
    int columns = std::max(1, std::min(Columns(), std::max(_count, 1)));
    int rows = _count <= 0 ? 0 : (_count + Columns() - 1) / Columns();
    float w = columns * cellSize.x + (columns - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

Rect GridLayout::CellRect(int _index, int _count) const {
    const auto* rt = GetNode().GetComponent<RectTransform>();
    Rect r = rt ? rt->LocalRect() : Rect{};
    int columns = Columns();
    Vector2 used = PreferredSize(_count);
    float freeX = r.width - used.x;
    float freeY = r.height - used.y;
    int column = _index % columns;
    int row = _index / columns;
    float x = r.x + padding.left + freeX * AlignX() + column * (cellSize.x + spacing.x);
    float top = r.YMax() - padding.top - freeY * AlignY() - row * (cellSize.y + spacing.y);
    return {x, top - cellSize.y, cellSize.x, cellSize.y};
}

void GridLayout::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren(GetNode());
    int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i)
        children[i]->SetRectInParent(CellRect(i, count));
}

}  // namespace Engine::UI
