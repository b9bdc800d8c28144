#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI {

void RawImage::Draw(UiPainter& _painter) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    Engine::Rect r = rt->LocalRect();
    std::vector<Vector2> triangles =
        UiGeometry::Fill(UiGeometry::RectPolygon(r), r, UiGeometry::FillMethod::None, 1.0f);
    _painter.Triangles(*rt, triangles, m_texture.get(), r, m_uvRect, DrawColor());
}

}  // namespace Engine::UI
