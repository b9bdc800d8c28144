/*
 * Draws a label in three stages of falling cost: parsing when the text or mode is set, layout when
 * something that shapes it changes, and colouring on each draw. SetText and SetRichText go through
 * Reparse, which raises m_version, and Draw compares that and the style values with the key of its
 * cached layout. The public style fields are read at draw time, so changing them needs no call.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI {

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
    // The version stands for the text in the layout key; without the bump Draw would pair new text
    // with the old layout.
    ++m_version;
    if (m_rich) {
        m_parsed = RichText::Parse(m_text);
    } else {
        // Resetting first drops the spans of an earlier rich parse, whose offsets belong to
        // another string.
        m_parsed = {};
        m_parsed.plain = m_text;
    }
}

Render::TextStyle Text::StyleAt(float _pixelsPerUnit) const {
    Render::TextStyle style;
    style.face = face;
    style.size = std::max(1, static_cast<int>(std::lround(fontSize * _pixelsPerUnit)));
    style.align = alignment;
    // A positive outline is at least one pixel even on a small screen; zero or less turns it off.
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
    // The root of the determinant is the mean scale of both axes: scales of 2 and 8 give 4. A
    // collapsed node gives 0 and is not drawn.
    float pixelsPerUnit = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    if (pixelsPerUnit <= 0.0f)
        return;
    Rect local = rt->LocalRect();
    // Text is drawn upright; a turned label keeps its centre.
    Vector2 centre = world.Apply(local.Center());
    float w = local.width * pixelsPerUnit, h = local.height * pixelsPerUnit;
    Rect pixels{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};

    // Laid out at the size the canvas gives it; scales animated on top of that draw the same
    // layout and glyphs larger or smaller.
    const float canvasScale = Canvas::ScaleFor(Canvas::ScreenSize());
    Render::TextStyle style = StyleAt(canvasScale > 0.0f ? canvasScale : pixelsPerUnit);
    // Makes up for both animated scale and rounding of the size. A font size of 48 at canvas scale
    // 1.5 is laid out at 72 pixels; at 3 pixels per unit the scale is 48 * 3 / 72 = 2.
    style.scale = fontSize * pixelsPerUnit / static_cast<float>(style.size);
    style.color = color;
    float groupAlpha = CanvasGroup::AlphaFor(GetNode());
    style.outlineColor.a *= groupAlpha;
    // The width is in layout pixels, not final ones, so an animated scale leaves the key alone:
    // 200 units at size 72 for font size 48 wrap at 300. The huge value stands for no wrapping.
    style.maxWidth =
        wrap && fontSize > 0.0f ? local.width * static_cast<float>(style.size) / fontSize : 1e9f;
    const LayoutKey key{m_version,     style.face,        style.size,
                        style.outline, style.lineSpacing, style.maxWidth};
    if (!(key == m_layoutKey)) {
        Render::Text::LayoutInto(style, m_parsed.plain, m_layout);
        m_layoutKey = key;
    }
    m_spans.clear();
    for (const RichText::Span& s : m_parsed.spans) {
        Color c = s.color * Tint();
        // The label's own opacity and its groups' fade the coloured parts too.
        c.a *= groupAlpha * GetColor().a;
        m_spans.push_back({s.begin, s.end, c});
    }
    Render::Text::DrawLayoutInRect(style, m_parsed.plain, m_layout, pixels, verticalAlignment,
                                   m_spans);
}

}  // namespace Engine::UI
