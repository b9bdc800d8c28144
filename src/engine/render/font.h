#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "engine/render/atlas.h"

namespace Engine::Render {

// The two faces of the game (ART.md): Cherry Bomb for titles, numbers and banners, Dosis
// ExtraBold for body text. The build copies both into the data folder's fonts/.
enum class FontFace { Title, Body };

// One face at one pixel size. Text of any size draws from the nearest size step at or above it
// (StepFor), scaled, so a handful of fonts serve every size and every animation. Glyph images
// live in the shared atlas; an outlined glyph is rendered together with its fill, side by side
// in one slot. Fonts are cached and live until Engine::ResetAll.
class Font {
  public:
    struct Glyph {
        AtlasSlot slot;          // the whole cell: fill, then the outline to its right
        RectInt fill;            // page pixels of the fill
        RectInt outline;         // page pixels of the outline (empty without one)
        int offsetX = 0;         // fill cell's left edge relative to the pen position
        int outlineOffsetX = 0;  // outline cell's left edge relative to the pen position
    };

    // nullptr (after one log line naming the file) when the face cannot be opened.
    static Font* Get(FontFace _face, int _pixelSize);
    static Font* Get(const std::string& _dataPath, int _pixelSize);
    static const char* DataPath(FontFace _face);
    // The size step that text of _pixelSize pixels draws its glyphs from.
    static int StepFor(int _pixelSize);

    Font(TTF_Font* _font, int _size, std::string _path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return m_size; }
    // Distance between baselines of consecutive lines.
    int LineSkip() const;
    // Height of a glyph cell (ascent + descent).
    int CellHeight() const;
    int Ascent() const;
    // Pen movement of a character; false for a character the face cannot draw (it is skipped).
    bool Advance(char32_t _c, int& _advance);
    int Kerning(char32_t _previous, char32_t _c) const;
    // The glyph's image with an outline of _outline pixels (0: none); nullptr when it cannot be
    // drawn. Rendered on first use, and again after the atlas dropped it.
    const Glyph* GlyphFor(char32_t _c, int _outline = 0);

  private:
    TTF_Font* OutlineFont(int _outline);
    bool Render(char32_t _c, int _outline, Glyph& _out);

    TTF_Font* m_font = nullptr;
    int m_size = 0;
    std::string m_path;
    std::vector<std::pair<int, TTF_Font*>> m_outlineFonts;
    // Advances: -1 unknown yet, -2 not in the face.
    std::array<int, 128> m_asciiAdvance;
    std::unordered_map<char32_t, int> m_advances;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
};

}  // namespace Engine::Render
