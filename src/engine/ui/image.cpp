/*
 * Draws a sprite or a flat colour as triangles. DrawRect() picks the area, UiGeometry builds the
 * outline and cuts it to the fill, and the painter receives the result with the sprite's texture
 * region. The triangles are kept under a ShapeKey, so any new setting that alters the shape has to
 * join that key. Colour and texture stay out of it because they are passed on every draw.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/draw.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI {

Rect Image::DrawRect() const {
    const RectTransform* rt = GetRectTransform();
    if (!rt)
        return {};
    Engine::Rect r = rt->LocalRect();
    if (!m_preserveAspect || !m_sprite)
        return r;
    RectInt region = m_sprite->Region();
    if (region.width <= 0 || region.height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float aspect = static_cast<float>(region.width) / region.height;
    // The rectangle is wider than the sprite, so height sets the limit: a 2:1 region in 300 x 100
    // is drawn 200 wide with 50 free on either side.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Draw(UiPainter& _painter) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    Engine::Rect r = DrawRect();
    if (r.width <= 0.0f || r.height <= 0.0f)
        return;
    const ShapeKey key{r, m_cornerRadius, m_fillMethod, m_fillAmount, m_fillFromEnd};
    // The initial key has an amount of -1, which a clamped fill amount cannot equal, so the first
    // draw builds the triangles.
    if (!(key == m_shapeKey)) {
        // Enough corner segments to look round at the size it is drawn.
        int segments = std::clamp(static_cast<int>(m_cornerRadius / 4.0f), 3, 12);
        UiGeometry::Polygon outline = m_cornerRadius > 0.0f
                                          ? UiGeometry::RoundedRect(r, m_cornerRadius, segments)
                                          : UiGeometry::RectPolygon(r);
        m_triangles = UiGeometry::Fill(outline, r, m_fillMethod, m_fillAmount, m_fillFromEnd);
        m_shapeKey = key;
    }
    Render::Texture* texture = nullptr;
    Engine::Rect uv = Render::kFullUv;
    if (m_sprite && m_sprite->GetTexture()) {
        texture = m_sprite->GetTexture().get();
        RectInt region = m_sprite->Region();
        float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        if (tw > 0 && th > 0) {
            uv = {region.x / tw, region.y / th, region.width / tw, region.height / th};
        }
    }
    _painter.Triangles(*rt, m_triangles, texture, r, uv, DrawColor());
}

}  // namespace Engine::UI
