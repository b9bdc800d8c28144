/*
 * Lays out UTF-8 text into lines of byte ranges and draws them glyph by glyph from the atlas.
 * StepOf picks a font for the style's size, and measuring happens in that font's pixels before
 * being converted to the style's. LayoutInto does the wrapping and DrawLayout places each line for
 * DrawLine; Draw and DrawInRect run the two in turn. A layout holds offsets rather than
 * characters, so it must be drawn with the text it was made from. The style's scale enters only
 * when drawing.
 */
#include "engine/render/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw.h"

namespace Engine::Render::Text {
namespace {

// The font text of this style draws from, and the factor from its pixels to the style's.
struct Step {
    // Null when no font could be had; callers check it before measuring or drawing.
    Font* font = nullptr;
    float toStyle = 1.0f;
    int outline = 0;  // outline width in the font's pixels
};

Step StepOf(const TextStyle& _style) {
    Step s;
    const int size = std::max(1, _style.size);
    s.font = Font::Get(_style.face, Font::StepFor(size));
    if (!s.font)
        return s;
    // A style size of 48 served by a 64-pixel font gives 0.75.
    s.toStyle = static_cast<float>(size) / static_cast<float>(s.font->PixelSize());
    if (_style.outline > 0) {
        // Converted the other way, from style to font pixels: at 0.75 an outline of 2 becomes 2.67
        // and rounds to 3. At least 1, so a thin outline does not round away.
        s.outline = std::max(1, static_cast<int>(std::lround(_style.outline / s.toStyle)));
    }
    return s;
}

// Width in the font's pixels.
float Width(Font& _font, std::string_view _text, size_t _begin, size_t _end) {
    int width = 0;
    char32_t previous = 0;
    for (size_t pos = _begin; pos < _end;) {
        char32_t c = NextCodepoint(_text, pos);
        int advance = 0;
        // A character without an advance is skipped and does not become previous, so kerning pairs
        // the characters on either side of it. DrawLine follows the same rule, which keeps
        // measured and drawn widths equal.
        if (_font.Advance(c, advance)) {
            width += _font.Kerning(previous, c) + advance;
            previous = c;
        }
    }
    return static_cast<float>(width);
}

Color ColorAt(const TextStyle& _style, std::span<const ColorSpan> _spans, size_t _byte) {
    Color c = _style.color;
    for (const ColorSpan& s : _spans) {
        // The span's alpha is multiplied by the style's, so fading the style fades coloured spans
        // as well: 0.5 and 0.5 give 0.25. The loop runs on after a match so that later spans win.
        if (_byte >= s.begin && _byte < s.end)
            c = s.color.WithAlpha(s.color.a * _style.color.a);
    }
    return c;
}

// Draws one line from pen position _x with the top of its cells at _top (frame pixels);
// _k turns the font's pixels into frame pixels.
void DrawLine(const Step& _step, const TextStyle& _style, std::string_view _text,
              const TextLine& _line, float _x, float _top, float _k,
              std::span<const ColorSpan> _spans) {
    Font& font = *_step.font;
    // At their own size glyph cells map one to one onto whole frame pixels and stay crisp.
    const bool exact = _k == 1.0f;
    // The outlines of the whole line go down before its fills, or a glyph's outline would cover
    // part of the fill before it. Without an outline only the fill pass runs.
    for (int pass = _step.outline > 0 ? 0 : 1; pass < 2; ++pass) {
        const bool outlinePass = pass == 0;
        int pen = 0;
        char32_t previous = 0;
        for (size_t pos = _line.begin; pos < _line.end;) {
            // Kept because NextCodepoint moves pos on, while colour spans are matched against the
            // character's first byte.
            size_t at = pos;
            char32_t c = NextCodepoint(_text, pos);
            int advance = 0;
            if (!font.Advance(c, advance))
                continue;
            pen += font.Kerning(previous, c);
            previous = c;
            // A space, or a character without a glyph, draws nothing but still moves the pen by
            // its advance below.
            const Font::Glyph* g = c == U' ' ? nullptr : font.GlyphFor(c, _step.outline);
            if (g) {
                const RectInt& cell = outlinePass ? g->outline : g->fill;
                const int offset = outlinePass ? g->outlineOffsetX : g->offsetX;
                // The outline reaches above the fill, so its cell starts higher by the outline's
                // width; y grows upwards here.
                float top = _top + (outlinePass ? static_cast<float>(_step.outline) * _k : 0.0f);
                float left = _x + static_cast<float>(pen + offset) * _k;
                if (exact) {
                    left = std::floor(left + 0.5f);
                    top = std::floor(top + 0.5f);
                }
                const float w = static_cast<float>(cell.width) * _k;
                const float h = static_cast<float>(cell.height) * _k;
                const Rect uv = Atlas::Uv(cell);
                Color color =
                    outlinePass
                        ? _style.outlineColor.WithAlpha(_style.outlineColor.a * _style.color.a)
                        : ColorAt(_style, _spans, at);
                // Rectangles start at their lower-left corner, so a top of 100 and a height of 60
                // give y 40.
                Draw::PageRectangle(g->slot.page, {left, top - h, w, h}, uv, color);
            }
            pen += advance;
        }
    }
}

}  // namespace

// _pos must be inside the text on entry, since the first byte is read unchecked. It moves on by at
// least one byte, so loops over damaged text still end.
char32_t NextCodepoint(std::string_view _text, size_t& _pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(_text[i]); };
    unsigned char b0 = byte(_pos++);
    if (b0 < 0x80)
        return b0;
    // A continuation byte in first place gives -1. It and a sequence cut off by the end of the
    // text use up only this one byte.
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0 || _pos + extra > _text.size())
        return U'\uFFFD';
    // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 0x1F,
    // leaving 3; adding the low six bits of A9 gives 0xE9.
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        unsigned char b = byte(_pos);
        // The offending byte is not consumed, so the next call reads it as the start of a
        // character.
        if ((b & 0xC0) != 0x80)
            return U'\uFFFD';
        c = (c << 6) | (b & 0x3F);
        ++_pos;
    }
    return c;
}

float LineWidth(const TextStyle& _style, std::string_view _text) {
    Step step = StepOf(_style);
    return step.font ? Width(*step.font, _text, 0, _text.size()) * step.toStyle : 0.0f;
}

float LineHeight(const TextStyle& _style) {
    Step step = StepOf(_style);
    return step.font ? static_cast<float>(step.font->LineSkip()) * step.toStyle * _style.lineSpacing
                     : 0.0f;
}

void LayoutInto(const TextStyle& _style, std::string_view _text, TextLayout& _out) {
    _out.lines.clear();
    _out.size = {};
    Step step = StepOf(_style);
    if (!step.font)
        return;
    Font& font = *step.font;
    // Wrapping is decided in the font's pixels.
    const float maxWidth = _style.maxWidth / step.toStyle;
    auto width = [&](size_t _begin, size_t _end) { return Width(font, _text, _begin, _end); };
    size_t start = 0;
    // The comparison includes the end, so an empty text, or one ending in a newline, still gets an
    // empty last line.
    while (start <= _text.size()) {
        size_t newline = _text.find('\n', start);
        size_t paragraphEnd = newline == std::string_view::npos ? _text.size() : newline;
        // Greedy wrapping at spaces within the paragraph.
        size_t lineBegin = start;
        while (true) {
            size_t lineEnd = paragraphEnd;
            if (_style.maxWidth > 0.0f && width(lineBegin, paragraphEnd) > maxWidth) {
                size_t fit = std::string_view::npos;
                // Remembers the last space before which the text fits. If "aa bb" fits but "aa bb
                // cc" does not, fit is 5 and the line is bytes 0 to 5.
                for (size_t space = _text.find(' ', lineBegin);
                     space != std::string_view::npos && space < paragraphEnd;
                     space = _text.find(' ', space + 1)) {
                    if (width(lineBegin, space) > maxWidth)
                        break;
                    fit = space;
                }
                if (fit == std::string_view::npos) {
                    // One long word: it keeps its own line.
                    size_t space = _text.find(' ', lineBegin);
                    if (space != std::string_view::npos && space < paragraphEnd)
                        fit = space;
                }
                if (fit != std::string_view::npos)
                    lineEnd = fit;
            }
            _out.lines.push_back({lineBegin, lineEnd, width(lineBegin, lineEnd) * step.toStyle});
            if (lineEnd >= paragraphEnd)
                break;
            lineBegin = lineEnd;
            // Spaces at a break belong to neither line, so they add no width, and those ending a
            // paragraph make no extra line.
            while (lineBegin < paragraphEnd && _text[lineBegin] == ' ')
                ++lineBegin;
            if (lineBegin >= paragraphEnd)
                break;
        }
        if (newline == std::string_view::npos)
            break;
        start = newline + 1;
    }
    if (_out.lines.empty())
        return;
    float widest = 0.0f;
    for (const TextLine& l : _out.lines)
        widest = std::max(widest, l.width);
    const float skip = static_cast<float>(font.LineSkip()) * step.toStyle * _style.lineSpacing;
    // Line skips count only between lines, and the last one adds a full cell: three lines with a
    // skip of 50 and a cell of 60 are 160 high.
    float height = skip * static_cast<float>(_out.lines.size() - 1) +
                   static_cast<float>(font.CellHeight()) * step.toStyle;
    float pad = 2.0f * static_cast<float>(_style.outline);
    _out.size = {widest + pad, height + pad};
}

std::vector<TextLine> Layout(const TextStyle& _style, std::string_view _text) {
    TextLayout layout;
    LayoutInto(_style, _text, layout);
    // A member of a local is not moved by a plain return, so without std::move the lines would be
    // copied.
    return std::move(layout.lines);
}

Vector2 Measure(const TextStyle& _style, std::string_view _text) {
    static TextLayout scratch;  // drawing runs on the main thread only
    LayoutInto(_style, _text, scratch);
    return scratch.size;
}

Vector2 DrawLayout(const TextStyle& _style, std::string_view _text, const TextLayout& _layout,
                   Vector2 _anchor, std::span<const ColorSpan> _spans) {
    Step step = StepOf(_style);
    if (!step.font || _text.empty())
        return {};
    const float scale = _style.scale;
    const float k = step.toStyle * scale;
    const float pad = static_cast<float>(_style.outline) * scale;
    const float skip =
        static_cast<float>(step.font->LineSkip()) * step.toStyle * _style.lineSpacing * scale;
    // Lowered by the outline's width, because DrawLine raises outline cells by about as much.
    float top = _anchor.y - pad;
    for (const TextLine& line : _layout.lines) {
        // The outline stays inside the measured box: pens start it in from the box's edges.
        float x = _anchor.x + pad;
        // Centring needs no pad, as the outline sticks out equally on both sides: width 200 at
        // scale 1.5 around 400 starts at 250.
        if (_style.align == TextAlign::Center)
            x = _anchor.x - line.width * scale * 0.5f;
        if (_style.align == TextAlign::Right)
            x = _anchor.x - line.width * scale - pad;
        DrawLine(step, _style, _text, line, x, top, k, _spans);
        top -= skip;
    }
    return _layout.size * scale;
}

Vector2 Draw(const TextStyle& _style, std::string_view _text, Vector2 _anchor,
             std::span<const ColorSpan> _spans) {
    static TextLayout scratch;
    LayoutInto(_style, _text, scratch);
    return DrawLayout(_style, _text, scratch, _anchor, _spans);
}

Vector2 DrawLayoutInRect(const TextStyle& _style, std::string_view _text, const TextLayout& _layout,
                         Rect _rect, VerticalAlign _vertical, std::span<const ColorSpan> _spans) {
    Vector2 size = _layout.size * _style.scale;
    float x = _rect.x;
    if (_style.align == TextAlign::Center)
        x = _rect.x + _rect.width * 0.5f;
    if (_style.align == TextAlign::Right)
        x = _rect.XMax();
    float top = _rect.YMax();
    // Text 60 high in a rectangle from 100 to 300 gets its top at 230 and so spans 170 to 230.
    // Text taller than the rectangle overhangs equally above and below.
    if (_vertical == VerticalAlign::Middle)
        top = _rect.y + (_rect.height + size.y) * 0.5f;
    if (_vertical == VerticalAlign::Bottom)
        top = _rect.y + size.y;
    return DrawLayout(_style, _text, _layout, {x, top}, _spans);
}

Vector2 DrawInRect(const TextStyle& _style, std::string_view _text, Rect _rect,
                   VerticalAlign _vertical, std::span<const ColorSpan> _spans) {
    static TextLayout scratch;
    TextStyle style = _style;
    // Wrapping works before scaling, so a 300-pixel rectangle at scale 1.5 wraps at 200. The
    // changed copy is used for both layout and drawing, and a scale of zero skips the division.
    if (style.maxWidth <= 0.0f && style.scale > 0.0f)
        style.maxWidth = _rect.width / style.scale;
    LayoutInto(style, _text, scratch);
    return DrawLayoutInRect(style, _text, scratch, _rect, _vertical, _spans);
}

}  // namespace Engine::Render::Text
