#include "engine/render/text.h"

#include <cmath>

#include "engine/render/draw.h"

namespace Engine::Render::Text {
namespace {

Font* FillFont(const TextStyle& _style) {
    return Font::Get(_style.face, _style.size);
}

float Width(Font& _font, std::string_view _text, size_t _begin, size_t _end) {
    float width = 0.0f;
    char32_t previous = 0;
    for (size_t pos = _begin; pos < _end;) {
        char32_t c = NextCodepoint(_text, pos);
        if (const Font::Glyph* g = _font.GlyphFor(c)) {
            width += static_cast<float>(_font.Kerning(previous, c) + g->advance);
            previous = c;
        }
    }
    return width;
}

Color ColorAt(const TextStyle& _style, std::span<const ColorSpan> _spans, size_t _byte) {
    Color c = _style.color;
    for (const ColorSpan& s : _spans) {
        if (_byte >= s.begin && _byte < s.end)
            c = s.color.WithAlpha(s.color.a * _style.color.a);
    }
    return c;
}

// Draws one line from pen position x with the top of its cells at _top.
void DrawLine(Font& _font, Font* _outline, const TextStyle& _style, std::string_view _text,
              const TextLine& _line, float _x, float _top, std::span<const ColorSpan> _spans) {
    for (int pass = _outline ? 0 : 1; pass < 2; ++pass) {
        Font& font = pass == 0 ? *_outline : _font;
        float pen = _x;
        char32_t previous = 0;
        for (size_t pos = _line.begin; pos < _line.end;) {
            size_t at = pos;
            char32_t c = NextCodepoint(_text, pos);
            const Font::Glyph* metrics = _font.GlyphFor(c);
            if (!metrics)
                continue;
            pen += static_cast<float>(_font.Kerning(previous, c));
            previous = c;
            const Font::Glyph* g = pass == 0 ? font.GlyphFor(c) : metrics;
            if (g && c != U' ') {
                Texture* atlas = font.Atlas();
                float top = _top + (pass == 0 ? static_cast<float>(_style.outline) : 0.0f);
                // Whole pixels: glyph cells map one to one onto the frame and stay crisp.
                Rect dst{std::floor(pen + static_cast<float>(g->offsetX) + 0.5f),
                         std::floor(top + 0.5f) - static_cast<float>(g->atlas.height),
                         static_cast<float>(g->atlas.width), static_cast<float>(g->atlas.height)};
                const float size = static_cast<float>(atlas ? atlas->Width() : 1);
                Rect uv{g->atlas.x / size, g->atlas.y / size, g->atlas.width / size,
                        g->atlas.height / size};
                Color color =
                    pass == 0
                        ? _style.outlineColor.WithAlpha(_style.outlineColor.a * _style.color.a)
                        : ColorAt(_style, _spans, at);
                Draw::Rectangle(atlas, dst, uv, color);
            }
            pen += static_cast<float>(metrics->advance);
        }
    }
}

}  // namespace

char32_t NextCodepoint(std::string_view _text, size_t& _pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(_text[i]); };
    unsigned char b0 = byte(_pos++);
    if (b0 < 0x80)
        return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0 || _pos + extra > _text.size())
        return U'\uFFFD';
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        unsigned char b = byte(_pos);
        if ((b & 0xC0) != 0x80)
            return U'\uFFFD';
        c = (c << 6) | (b & 0x3F);
        ++_pos;
    }
    return c;
}

float LineWidth(const TextStyle& _style, std::string_view _text) {
    Font* font = FillFont(_style);
    return font ? Width(*font, _text, 0, _text.size()) : 0.0f;
}

float LineHeight(const TextStyle& _style) {
    Font* font = FillFont(_style);
    return font ? static_cast<float>(font->LineSkip()) * _style.lineSpacing : 0.0f;
}

std::vector<TextLine> Layout(const TextStyle& _style, std::string_view _text) {
    std::vector<TextLine> lines;
    Font* font = FillFont(_style);
    if (!font)
        return lines;
    size_t start = 0;
    while (start <= _text.size()) {
        size_t newline = _text.find('\n', start);
        size_t paragraphEnd = newline == std::string_view::npos ? _text.size() : newline;
        // Greedy wrapping at spaces within the paragraph.
        size_t lineBegin = start;
        while (true) {
            size_t lineEnd = paragraphEnd;
            if (_style.maxWidth > 0.0f &&
                Width(*font, _text, lineBegin, paragraphEnd) > _style.maxWidth) {
                size_t fit = std::string_view::npos;
                for (size_t space = _text.find(' ', lineBegin);
                     space != std::string_view::npos && space < paragraphEnd;
                     space = _text.find(' ', space + 1)) {
                    if (Width(*font, _text, lineBegin, space) > _style.maxWidth)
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
            lines.push_back({lineBegin, lineEnd, Width(*font, _text, lineBegin, lineEnd)});
            if (lineEnd >= paragraphEnd)
                break;
            lineBegin = lineEnd;
            while (lineBegin < paragraphEnd && _text[lineBegin] == ' ')
                ++lineBegin;
            if (lineBegin >= paragraphEnd)
                break;
        }
        if (newline == std::string_view::npos)
            break;
        start = newline + 1;
    }
    return lines;
}

Vector2 Measure(const TextStyle& _style, std::string_view _text) {
    std::vector<TextLine> lines = Layout(_style, _text);
    Font* font = FillFont(_style);
    if (!font || lines.empty())
        return {};
    float width = 0.0f;
    for (const TextLine& l : lines)
        width = std::max(width, l.width);
    float height = LineHeight(_style) * static_cast<float>(lines.size() - 1) +
                   static_cast<float>(font->CellHeight());
    float pad = 2.0f * static_cast<float>(_style.outline);
    return {width + pad, height + pad};
}

Vector2 Draw(const TextStyle& _style, std::string_view _text, Vector2 _anchor,
             std::span<const ColorSpan> _spans) {
    Font* font = FillFont(_style);
    if (!font || _text.empty())
        return {};
    Font* outline =
        _style.outline > 0 ? Font::Get(_style.face, _style.size, _style.outline) : nullptr;
    std::vector<TextLine> lines = Layout(_style, _text);
    float top = _anchor.y - static_cast<float>(_style.outline);
    const float skip = LineHeight(_style);
    for (const TextLine& line : lines) {
        // The outline stays inside the measured box: pens start it in from the box's edges.
        const float pad = static_cast<float>(_style.outline);
        float x = _anchor.x + pad;
        if (_style.align == TextAlign::Center)
            x = _anchor.x - line.width * 0.5f;
        if (_style.align == TextAlign::Right)
            x = _anchor.x - line.width - pad;
        DrawLine(*font, outline, _style, _text, line, x, top, _spans);
        top -= skip;
    }
    return Measure(_style, _text);
}

Vector2 DrawInRect(const TextStyle& _style, std::string_view _text, Rect _rect,
                   VerticalAlign _vertical, std::span<const ColorSpan> _spans) {
    TextStyle style = _style;
    if (style.maxWidth <= 0.0f)
        style.maxWidth = _rect.width;
    Vector2 size = Measure(style, _text);
    float x = _rect.x;
    if (style.align == TextAlign::Center)
        x = _rect.x + _rect.width * 0.5f;
    if (style.align == TextAlign::Right)
        x = _rect.XMax();
    float top = _rect.YMax();
    if (_vertical == VerticalAlign::Middle)
        top = _rect.y + (_rect.height + size.y) * 0.5f;
    if (_vertical == VerticalAlign::Bottom)
        top = _rect.y + size.y;
    return Draw(style, _text, {x, top}, _spans);
}

}  // namespace Engine::Render::Text
