#include "engine/ui/vertical_layout.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

float VerticalLayout::PreferredHeight() const {
    std::vector<RectTransform*> children = GridLayout::LayoutChildren(GetNode());
    float h = padding.top + padding.bottom;
    for (size_t i = 0; i < children.size(); ++i) {
        h += children[i]->Size().y + (i > 0 ? spacing : 0.0f);
    }
    return h;
}

void VerticalLayout::Arrange() {
    const auto* rt = GetNode().GetComponent<RectTransform>();
    if (!rt)
        return;
    Rect r = rt->LocalRect();
    float innerWidth = r.width - padding.left - padding.right;
    float freeY = r.height - PreferredHeight();
    float top = r.YMax() - padding.top - freeY * AlignY();
    for (RectTransform* child : GridLayout::LayoutChildren(GetNode())) {
        Vector2 size = child->Size();
        float width = controlChildWidth ? innerWidth : size.x;
        float x = r.x + padding.left + (innerWidth - width) * AlignX();
        child->SetRectInParent({x, top - size.y, width, size.y});
        top -= size.y + spacing;
    }
}

}  // namespace Engine::UI
