#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace Engine::Render {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    FontFace face = FontFace::Body;
    int size = 48;  // pixels; glyphs come from the size step at or above it (Font::StepFor)
    // Drawn this many times larger than its size, without changing its layout or its step (a
    // label whose scale is animated).
    float scale = 1.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    // Lines wrap at spaces to stay within this many pixels; 0 never wraps. A single word
    // wider than the limit keeps its own line.
    float maxWidth = 0.0f;
    int outline = 0;  // pixels around each glyph, drawn in outlineColor below the fill
    Color outlineColor = Color::FromHex(0x3B2A4A);
    float lineSpacing = 1.0f;  // multiple of the face's line skip
};

// A line of laid-out text: bytes [begin, end) of the source and its width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

// A colour for bytes [begin, end) of the source (rich-text spans); later spans win.
struct ColorSpan {
    size_t begin = 0;
    size_t end = 0;
    Color color;
};

// The lines of a text in a style, laid out once and drawn as often as wanted. Widths and the
// measured size are in pixels of the style's size (before its scale).
struct TextLayout {
    std::vector<TextLine> lines;
    Vector2 size;
};

// UTF-8 text through the glyph atlas, in frame pixels with the origin at the lower-left.
namespace Text {
// Width of one line without wrapping.
float LineWidth(const TextStyle& _style, std::string_view _text);
std::vector<TextLine> Layout(const TextStyle& _style, std::string_view _text);
// The same into _out, which keeps its room, with the measured size.
void LayoutInto(const TextStyle& _style, std::string_view _text, TextLayout& _out);
float LineHeight(const TextStyle& _style);
// Width of the widest line and height of all lines (outline included).
Vector2 Measure(const TextStyle& _style, std::string_view _text);
// The top of the first line is at _anchor.y; _anchor.x is the left edge, the centre or the
// right edge of every line by the style's alignment. Returns the measured size.
Vector2 Draw(const TextStyle& _style, std::string_view _text, Vector2 _anchor,
             std::span<const ColorSpan> _spans = {});
// Inside a rectangle, aligned horizontally by the style and vertically by _vertical; wraps at
// the rectangle's width when the style sets no width of its own.
Vector2 DrawInRect(const TextStyle& _style, std::string_view _text, Rect _rect,
                   VerticalAlign _vertical = VerticalAlign::Middle,
                   std::span<const ColorSpan> _spans = {});
// Draw and DrawInRect for a layout made by LayoutInto with the same style and text.
Vector2 DrawLayout(const TextStyle& _style, std::string_view _text, const TextLayout& _layout,
                   Vector2 _anchor, std::span<const ColorSpan> _spans = {});
Vector2 DrawLayoutInRect(const TextStyle& _style, std::string_view _text, const TextLayout& _layout,
                         Rect _rect, VerticalAlign _vertical = VerticalAlign::Middle,
                         std::span<const ColorSpan> _spans = {});
// Decodes one character at _pos and moves _pos past it; bad bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view _text, size_t& _pos);
}  // namespace Text

}  // namespace Engine::Render
