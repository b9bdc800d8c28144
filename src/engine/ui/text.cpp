#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI {
namespace {

// Font sizes are rounded to even pixels so that a label being scaled by an animation reuses a
// handful of glyph atlases instead of making one per frame.
int QuantisedPixels(float _pixels) {
    int px = static_cast<int>(std::lround(_pixels / 2.0f)) * 2;
    return std::max(2, px);
}

}  // namespace

void Text::SetText(std::string _text) {
    if (_text == m_text)
        return;
    m_text = std::move(_text);
    Reparse();
}

void Text::SetRichText(bool _rich) {
    m_rich = _rich;
    Reparse();
}

void Text::Reparse() {
    if (m_rich) {
        m_parsed = RichText::Parse(m_text);
    } else {
        m_parsed = {};
        m_parsed.plain = m_text;
    }
}

Render::TextStyle Text::StyleAt(float _pixelsPerUnit) const {
    Render::TextStyle style;
    style.face = face;
    style.size = QuantisedPixels(fontSize * _pixelsPerUnit);
    style.align = alignment;
    style.outline =
        outline > 0.0f ? std::max(1, static_cast<int>(std::lround(outline * _pixelsPerUnit))) : 0;
    style.outlineColor = outlineColor;
    style.lineSpacing = lineSpacing;
    return style;
}

Vector2 Text::PreferredSize(float _maxWidth) const {
    // Measured at the reference scale: one pixel per canvas unit.
    Render::TextStyle style = StyleAt(1.0f);
    style.maxWidth = _maxWidth;
    return Render::Text::Measure(style, m_parsed.plain);
}

void Text::Draw(UiPainter&) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || m_parsed.plain.empty())
        return;
    Color color = DrawColor();
    if (color.a <= 0.0f)
        return;
    const Transform2D& world = GetNode().WorldTransform();
    float pixelsPerUnit = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    if (pixelsPerUnit <= 0.0f)
        return;
    Rect local = rt->LocalRect();
    // Text is drawn upright; a turned label keeps its centre.
    Vector2 centre = world.Apply(local.Center());
    float w = local.width * pixelsPerUnit, h = local.height * pixelsPerUnit;
    Rect pixels{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};

    Render::TextStyle style = StyleAt(pixelsPerUnit);
    style.color = color;
    float groupAlpha = CanvasGroup::AlphaFor(GetNode());
    style.outlineColor.a *= groupAlpha;
    style.maxWidth = wrap ? pixels.width : 1e9f;
    std::vector<Render::ColorSpan> spans;
    spans.reserve(m_parsed.spans.size());
    for (const RichText::Span& s : m_parsed.spans) {
        Color c = s.color * Tint();
        // The label's own opacity and its groups' fade the coloured parts too.
        c.a *= groupAlpha * GetColor().a;
        spans.push_back({s.begin, s.end, c});
    }
    Render::Text::DrawInRect(style, m_parsed.plain, pixels, verticalAlignment, spans);
}

}  // namespace Engine::UI
