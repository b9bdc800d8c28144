/*
 * Draws the texture over the element's rectangle as two triangles sharing one diagonal, with the
 * rectangle and the UV window passed along to the painter.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI {

void RawImage::Draw(UiPainter& _painter) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    Engine::Rect r = rt->LocalRect();
    const Vector2 a{r.x, r.y}, b{r.XMax(), r.y}, c{r.XMax(), r.YMax()}, d{r.x, r.YMax()};
    const Vector2 triangles[6] = {a, b, c, a, c, d};
    _painter.Triangles(*rt, triangles, m_texture.get(), r, m_uvRect, DrawColor());
}

}  // namespace Engine::UI
