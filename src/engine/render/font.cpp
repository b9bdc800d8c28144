/*
 * Turns characters into glyph images in the shared atlas, and measures them through SDL_ttf.
 * Font::Get maps a face or path to an index, and GetIndexed returns the cached font for that index
 * and size or opens the file. GlyphFor then answers from its own map while the atlas still holds
 * the slot; otherwise it checks Advance, and Render rasterises the character, reduces it to alpha
 * and packs it. The cache owns the fonts, so pointers to them end with a reset.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Render {
namespace {

// About 12 % apart: text drawn from the step above its size is scaled down by at most that,
// which the eye does not see, and the sizes of the art direction land on steps exactly.
constexpr int kSteps[] = {8,  9,   10,  11,  12,  14,  16,  18,  20,  22,  24,  27,  30,
                          32, 36,  40,  42,  48,  54,  56,  60,  64,  72,  76,  80,  88,
                          96, 108, 120, 128, 140, 150, 160, 176, 192, 216, 240, 270, 300};

// Fonts by face (the index of its data path) and size. The two faces of the game come first,
// so looking them up never makes a string.
struct FontCache {
    // The order is relied on: Get by face passes index 0 for Title and 1 for Body. Paths are only
    // appended, so an index stays right once given.
    std::vector<std::string> paths{Font::DataPath(FontFace::Title), Font::DataPath(FontFace::Body)};
    // Runs parallel to paths, one flag for a path whatever the size: a failure at one size also
    // stops sizes not yet opened, until a reset.
    std::vector<bool> failed = std::vector<bool>(2, false);
    std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts;
    bool ttfStarted = false;
};

FontCache& Cache() {
    static FontCache cache;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Fonts", [] {
            // Paths and ttfStarted stay as they are, so indexes remain valid and the library is
            // not started twice. Clearing the flags lets a failed face be tried again.
            FontCache& c = Cache();
            c.fonts.clear();
            c.failed.assign(c.paths.size(), false);
        });
    }
    return cache;
}

Font* GetIndexed(int _path, int _pixelSize) {
    FontCache& c = Cache();
    // Clamped before the key is made, so sizes 0 and 1 share one font.
    const int size = std::clamp(_pixelSize, 1, 1000);
    const auto key = std::make_pair(_path, size);
    if (auto it = c.fonts.find(key); it != c.fonts.end())
        return it->second.get();
    // Tested after the lookup, so sizes that are already open keep working when another size has
    // failed.
    if (c.failed[static_cast<size_t>(_path)])
        return nullptr;
    if (!c.ttfStarted) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text cannot be drawn: SDL2_ttf did not start (") +
                       TTF_GetError() + ")");
            // Only this path is marked. Another path tries to start the library again, as
            // ttfStarted is still false.
            c.failed[static_cast<size_t>(_path)] = true;
            return nullptr;
        }
        c.ttfStarted = true;
    }
    std::string path = Paths::Data(c.paths[static_cast<size_t>(_path)]);
    // The font library opens the file itself, and would wait on a pipe for ever.
    if (std::string why; !Files::IsRegularFile(path, &why)) {
        Log::Error("Font " + path + " could not be opened (" + why + "); its text is not drawn");
        c.failed[static_cast<size_t>(_path)] = true;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        Log::Error("Font " + path + " could not be opened (" + TTF_GetError() +
                   "); its text is not drawn");
        c.failed[static_cast<size_t>(_path)] = true;
        return nullptr;
    }
    auto owned = std::make_unique<Font>(font, size, path);
    Font* raw = owned.get();
    c.fonts[key] = std::move(owned);
    return raw;
}

// Coverage of a rendered glyph surface, as 8-bit rows.
bool Coverage(SDL_Surface* _rendered, std::vector<uint8_t>& _out, int& _w, int& _h) {
    // Takes over _rendered and frees it once converted, so callers can pass a render call's result
    // directly, null included.
    if (!_rendered)
        return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(_rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(_rendered);
    if (!surface)
        return false;
    _w = surface->w;
    _h = surface->h;
    _out.resize(static_cast<size_t>(_w) * _h);
    for (int y = 0; y < _h; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes. RGBA32
        // means that byte order on every platform, so byte 3 is the alpha.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < _w; ++x)
            _out[static_cast<size_t>(y) * _w + x] = row[x * 4 + 3];
    }
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace

const char* Font::DataPath(FontFace _face) {
    return _face == FontFace::Title ? "fonts/CherryBomb-Regular.otf" : "fonts/Dosis-ExtraBold.otf";
}

// Needs kSteps in ascending order, as the first match wins: 25 gives 27, and 30 gives 30. Above
// the last step the answer is 300, so larger text is scaled up.
int Font::StepFor(int _pixelSize) {
    for (int step : kSteps) {
        if (step >= _pixelSize)
            return step;
    }
    return kSteps[std::size(kSteps) - 1];
}

Font* Font::Get(FontFace _face, int _pixelSize) {
    return GetIndexed(_face == FontFace::Title ? 0 : 1, _pixelSize);
}

Font* Font::Get(const std::string& _dataPath, int _pixelSize) {
    FontCache& c = Cache();
    auto it = std::find(c.paths.begin(), c.paths.end(), _dataPath);
    if (it == c.paths.end()) {
        c.paths.push_back(_dataPath);
        // Grows together with paths, since GetIndexed reads it at the same index.
        c.failed.push_back(false);
        it = c.paths.end() - 1;
    }
    return GetIndexed(static_cast<int>(it - c.paths.begin()), _pixelSize);
}

Font::Font(TTF_Font* _font, int _size, std::string _path)
    : m_font(_font), m_size(_size), m_path(std::move(_path)) {
    m_asciiAdvance.fill(-1);
}

Font::~Font() {
    // Once SDL_ttf has shut down, its fonts may no longer be closed, which can happen when the
    // static cache is destroyed at exit.
    if (!TTF_WasInit())
        return;
    for (auto& [outline, font] : m_outlineFonts)
        TTF_CloseFont(font);
    if (m_font)
        TTF_CloseFont(m_font);
}

int Font::LineSkip() const {
    return TTF_FontLineSkip(m_font);
}
int Font::CellHeight() const {
    return TTF_FontHeight(m_font);
}
int Font::Ascent() const {
    return TTF_FontAscent(m_font);
}

int Font::Kerning(char32_t _previous, char32_t _c) const {
    // Zero stands for no previous character, as at the start of a line.
    if (!_previous)
        return 0;
    return TTF_GetFontKerningSizeGlyphs32(m_font, _previous, _c);
}

bool Font::Advance(char32_t _c, int& _advance) {
    int* known = nullptr;
    if (_c < m_asciiAdvance.size()) {
        known = &m_asciiAdvance[_c];
    } else if (auto it = m_advances.find(_c); it != m_advances.end()) {
        known = &it->second;
    }
    if (!known || *known == -1) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // Stays -2 when the face lacks the character or its metrics fail, and is stored too, so a
        // missing character is asked about only once.
        int value = -2;
        if (TTF_GlyphIsProvided32(m_font, _c) &&
            TTF_GlyphMetrics32(m_font, _c, &minX, &maxX, &minY, &maxY, &advance) == 0)
            value = advance;
        if (!known)
            known = &(m_advances[_c] = value);
        *known = value;
    }
    if (*known < 0)
        return false;
    _advance = *known;
    return true;
}

TTF_Font* Font::OutlineFont(int _outline) {
    for (auto& [outline, font] : m_outlineFonts) {
        if (outline == _outline)
            return font;
    }
    // The outline width is a setting of the open font, so each width gets its own handle and
    // m_font stays plain for fills and metrics. A failed open is not stored and is tried again
    // next time.
    TTF_Font* font = TTF_OpenFont(m_path.c_str(), m_size);
    if (!font)
        return nullptr;
    TTF_SetFontOutline(font, _outline);
    m_outlineFonts.emplace_back(_outline, font);
    return font;
}

bool Font::Render(char32_t _c, int _outline, Glyph& _out) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(m_font, _c, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return false;
    std::vector<uint8_t> fill, outline;
    int fw = 0, fh = 0, ow = 0, oh = 0;
    if (!Coverage(TTF_RenderGlyph32_Blended(m_font, _c, SDL_Color{255, 255, 255, 255}), fill, fw,
                  fh))
        return false;
    // The rendered cell starts left of the pen when the glyph overhangs it.
    _out.offsetX = std::min(0, minX);
    if (_outline > 0) {
        TTF_Font* font = OutlineFont(_outline);
        if (!font || TTF_GlyphMetrics32(font, _c, &minX, &maxX, &minY, &maxY, &advance) != 0 ||
            !Coverage(TTF_RenderGlyph32_Blended(font, _c, SDL_Color{255, 255, 255, 255}), outline,
                      ow, oh))
            return false;
        // Here minX is the outline font's. With minX -2 and an outline of 3 the cell starts 5
        // pixels left of the pen.
        _out.outlineOffsetX = std::min(0, minX) - _outline;
    }
    // One empty column keeps the two images apart: a fill 20 wide and an outline 26 wide take 47
    // columns, the outline starting at column 21.
    const int gap = _outline > 0 ? 1 : 0;
    if (!Atlas::PackGlyph(fw + gap + ow, std::max(fh, oh), _out.slot))
        return false;
    const RectInt& r = _out.slot.rect;
    Atlas::WriteCoverage(_out.slot, 0, 0, fw, fh, fill.data(), fw);
    _out.fill = {r.x, r.y, fw, fh};
    _out.outline = {};
    if (_outline > 0) {
        Atlas::WriteCoverage(_out.slot, fw + gap, 0, ow, oh, outline.data(), ow);
        _out.outline = {r.x + fw + gap, r.y, ow, oh};
    }
    return true;
}

const Font::Glyph* Font::GlyphFor(char32_t _c, int _outline) {
    const int outline = std::clamp(_outline, 0, 100);
    // The clamp to 100 keeps the outline within the low 8 bits, so keys cannot collide: 'A' (65)
    // with outline 3 gives 65 * 256 + 3 = 16643.
    const uint64_t key = (static_cast<uint64_t>(_c) << 8) | static_cast<uint64_t>(outline);
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end() && Atlas::Alive(it->second.slot))
        return &it->second;
    int advance = 0;
    // The advance itself is not used; the call turns away characters the face lacks before
    // anything is rendered.
    if (!Advance(_c, advance))
        return nullptr;
    Glyph glyph;
    if (!Render(_c, outline, glyph))
        return nullptr;
    if (it != m_glyphs.end()) {
        // Overwrites the dropped entry in place, so a pointer handed out earlier now shows the new
        // slot. Map entries do not move when others are added.
        it->second = glyph;
        return &it->second;
    }
    return &(m_glyphs[key] = glyph);
}

}  // namespace Engine::Render
