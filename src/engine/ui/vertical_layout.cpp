/*
 * Places a layout group's children as a column filled downwards, with y growing upwards.
 * PreferredHeight and Arrange both measure through HeightOf, so padding and spacing count the same
 * way in each, and SettingsChanged compares the fields with the values it last saw.
 */
#include "engine/ui/vertical_layout.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

float VerticalLayout::PreferredHeight() const {
    return HeightOf(GridLayout::LayoutChildren(GetNode()));
}

float VerticalLayout::HeightOf(const std::vector<RectTransform*>& _children) const {
    float h = padding.top + padding.bottom;
    for (size_t i = 0; i < _children.size(); ++i) {
        h += _children[i]->Size().y + (i > 0 ? spacing : 0.0f);
    }
    return h;
}

void VerticalLayout::Arrange() {
    const RectTransform* rt = RectOfNode(GetNode());
    if (!rt)
        return;
    const std::vector<RectTransform*>& children = Children();
    Rect r = rt->LocalRect();
    float innerWidth = r.width - padding.left - padding.right;
    float freeY = r.height - HeightOf(children);
    // With height 100 from y 0, top and bottom padding 10, two children of 20, spacing 5 and
    // AlignY 0.5, freeY is 35 and the stack starts at 72.5. A stack taller than the rect makes
    // freeY negative.
    float top = r.YMax() - padding.top - freeY * AlignY();
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        float width = controlChildWidth ? innerWidth : size.x;
        float x = r.x + padding.left + (innerWidth - width) * AlignX();
        child->SetRectInParent({x, top - size.y, width, size.y});
        top -= size.y + spacing;
    }
}

bool VerticalLayout::SettingsChanged() {
    // Called first so that the short-circuit below cannot skip it.
    bool changed = LayoutGroup::SettingsChanged();
    changed = changed || m_lastSpacing != spacing || m_lastControlChildWidth != controlChildWidth;
    m_lastSpacing = spacing;
    m_lastControlChildWidth = controlChildWidth;
    return changed;
}

}  // namespace Engine::UI
