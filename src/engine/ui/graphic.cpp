/*
 * Gives a graphic its rectangle and its final colour, enclosing groups included.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

void Graphic::OnCreate() {
    // Keeps a rectangle that was set up earlier instead of adding a second.
    if (!GetNode().GetComponent<RectTransform>())
        GetNode().AddComponent<RectTransform>();
}

Color Graphic::DrawColor() const {
    Color c = m_color * m_tint;
    c.a *= CanvasGroup::AlphaFor(GetNode());
    return c;
}

RectTransform* Graphic::GetRectTransform() const {
    return RectOfNode(GetNode());
}

}  // namespace Engine::UI
