#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/assets/image.h"
#include "engine/render/texture.h"

namespace Engine::Render {

// The two faces of the game (ART.md): Cherry Bomb for titles, numbers and banners, Dosis
// ExtraBold for body text. The build copies both into the data folder's fonts/.
enum class FontFace { Title, Body };

// One face at one pixel size (and outline width), with a glyph atlas filled as characters are
// first drawn. Fonts are cached and live until Engine::ResetAll.
class Font {
  public:
    struct Glyph {
        RectInt atlas;    // where the glyph's cell is in the atlas
        int offsetX = 0;  // cell's left edge relative to the pen position
        int advance = 0;  // pen movement
    };

    // nullptr (after one log line naming the file) when the face cannot be opened.
    static Font* Get(FontFace _face, int _pixelSize, int _outline = 0);
    static Font* Get(const std::string& _dataPath, int _pixelSize, int _outline = 0);
    static const char* DataPath(FontFace _face);

    Font(TTF_Font* _font, int _size, int _outline, std::string _name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return m_size; }
    int Outline() const { return m_outline; }
    // Distance between baselines of consecutive lines.
    int LineSkip() const;
    // Height of a glyph cell (ascent + descent, plus the outline on both sides).
    int CellHeight() const;
    int Ascent() const;
    // nullptr for a character the face cannot draw (it is skipped).
    const Glyph* GlyphFor(char32_t _c);
    int Kerning(char32_t _previous, char32_t _c) const;
    // The atlas with every glyph drawn so far (white, coverage in alpha).
    Texture* Atlas();

  private:
    bool Pack(int _w, int _h, RectInt& _out);

    TTF_Font* m_font = nullptr;
    int m_size = 0;
    int m_outline = 0;
    std::string m_name;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<char32_t, bool> m_missing;
    Image m_atlasPixels;
    std::shared_ptr<Texture> m_atlas;
    bool m_dirty = false;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
};

}  // namespace Engine::Render
