#include "engine/render/font.h"

#include <map>
#include <tuple>

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Render {
namespace {

constexpr int kAtlasSize = 1024;

struct FontCache {
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Font>> fonts;
    std::map<std::string, bool> failed;
    bool ttfStarted = false;
};

FontCache& Cache() {
    static FontCache cache;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Fonts", [] {
            FontCache& c = Cache();
            c.fonts.clear();
            c.failed.clear();
        });
    }
    return cache;
}

}  // namespace

const char* Font::DataPath(FontFace _face) {
    return _face == FontFace::Title ? "fonts/CherryBomb-Regular.otf" : "fonts/Dosis-ExtraBold.otf";
}

Font* Font::Get(FontFace _face, int _pixelSize, int _outline) {
    return Get(DataPath(_face), _pixelSize, _outline);
}

Font* Font::Get(const std::string& _dataPath, int _pixelSize, int _outline) {
    FontCache& c = Cache();
    int size = std::clamp(_pixelSize, 1, 1000);
    int outline = std::clamp(_outline, 0, 100);
    auto key = std::make_tuple(_dataPath, size, outline);
    if (auto it = c.fonts.find(key); it != c.fonts.end())
        return it->second.get();
    if (c.failed.count(_dataPath))
        return nullptr;
    if (!c.ttfStarted) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text cannot be drawn: SDL2_ttf did not start (") +
                       TTF_GetError() + ")");
            c.failed[_dataPath] = true;
            return nullptr;
        }
        c.ttfStarted = true;
    }
    std::string path = Paths::Data(_dataPath);
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        Log::Error("Font " + path + " could not be opened (" + TTF_GetError() +
                   "); its text is not drawn");
        c.failed[_dataPath] = true;
        return nullptr;
    }
    if (outline > 0)
        TTF_SetFontOutline(font, outline);
    auto owned = std::make_unique<Font>(font, size, outline, _dataPath);
    Font* raw = owned.get();
    c.fonts[key] = std::move(owned);
    return raw;
}

Font::Font(TTF_Font* _font, int _size, int _outline, std::string _name)
    : m_font(_font), m_size(_size), m_outline(_outline), m_name(std::move(_name)) {
    m_atlasPixels.width = kAtlasSize;
    m_atlasPixels.height = kAtlasSize;
    m_atlasPixels.pixels.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize,
                                Color32{255, 255, 255, 0});
}

Font::~Font() {
    if (m_font && TTF_WasInit())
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
    if (!_previous)
        return 0;
    return TTF_GetFontKerningSizeGlyphs32(m_font, _previous, _c);
}

bool Font::Pack(int _w, int _h, RectInt& _out) {
    if (_w > kAtlasSize || _h > kAtlasSize)
        return false;
    if (m_shelfX + _w > kAtlasSize) {
        m_shelfX = 0;
        m_shelfY += m_shelfHeight + 1;
        m_shelfHeight = 0;
    }
    if (m_shelfY + _h > kAtlasSize)
        return false;
    _out = {m_shelfX, m_shelfY, _w, _h};
    m_shelfX += _w + 1;
    m_shelfHeight = std::max(m_shelfHeight, _h);
    return true;
}

const Font::Glyph* Font::GlyphFor(char32_t _c) {
    if (auto it = m_glyphs.find(_c); it != m_glyphs.end())
        return &it->second;
    if (m_missing.count(_c))
        return nullptr;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(m_font, _c) ||
        TTF_GlyphMetrics32(m_font, _c, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        m_missing[_c] = true;
        return nullptr;
    }
    Glyph glyph;
    glyph.advance = advance;
    // The rendered cell starts left of the pen when the glyph overhangs it.
    glyph.offsetX = std::min(0, minX) - m_outline;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(m_font, _c, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered)
        SDL_FreeSurface(rendered);
    if (!surface || !Pack(surface->w, surface->h, glyph.atlas)) {
        if (surface)
            SDL_FreeSurface(surface);
        if (!surface) {
            m_missing[_c] = true;
            return nullptr;
        }
        Log::Warning("Glyph atlas of " + m_name + " at " + std::to_string(m_size) + " px is full");
        m_missing[_c] = true;
        return nullptr;
    }
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Color32*>(surface->pixels) + y * (surface->pitch / 4);
        for (int x = 0; x < surface->w; ++x) {
            m_atlasPixels.At(glyph.atlas.x + x, glyph.atlas.y + y) = {255, 255, 255, row[x].a};
        }
    }
    SDL_FreeSurface(surface);
    m_dirty = true;
    return &(m_glyphs[_c] = glyph);
}

Texture* Font::Atlas() {
    // A texture of a closed device cannot be drawn: start again from the kept pixels.
    if (m_atlas && !m_dirty && !m_atlas->Sdl())
        m_atlas.reset();
    if (!m_atlas) {
        TextureOptions options;
        options.name = m_name + " atlas";
        m_atlas = Texture::FromImage(m_atlasPixels, options);
        m_dirty = false;
    } else if (m_dirty) {
        m_atlas->Update(m_atlasPixels);
        m_dirty = false;
    }
    return m_atlas.get();
}

}  // namespace Engine::Render
