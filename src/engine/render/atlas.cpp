#include "engine/render/atlas.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/device.h"
#include "engine/render/rect_packer.h"
#include "engine/time/time.h"

namespace Engine::Render::Atlas {
namespace {

constexpr int kBorder = 2;  // edge pixels repeated around a packed image
constexpr int kWhiteSide = 4;
// Transparent but still white, so smooth sampling at a glyph's edge fades the alpha without
// darkening the colour.
constexpr Color32 kClearWhite{255, 255, 255, 0};

// Never reset: a slot made before a fresh start never matches a page made after it.
constinit uint32_t g_nextEpoch = 1;

// Pixels waiting to be sent to the page's texture.
struct Pending {
    RectInt rect;
    std::vector<Color32> pixels;
};

struct Page {
    SDL_Texture* sdl = nullptr;
    uint32_t generation = 0;  // of the device the texture belongs to; 0 before the first
    std::vector<Pending> pending;
    // Images from the top down, glyphs from the bottom up, each in any room the other left.
    RectPacker space{kPageWidth, kPageHeight};
    std::vector<RectInt> imageBlocks;  // images with their borders, to pack again without glyphs
    uint32_t imageEpoch = 0;
    uint32_t glyphEpoch = 0;
    // The last frame in which the page was touched or took a glyph; eviction picks the lowest.
    long usedFrame = 0;
    bool hasGlyphs = false;
    AtlasSlot white;

    ~Page() {
        if (sdl && generation == Device::Generation() && Device::IsOpen())
            SDL_DestroyTexture(sdl);
    }
};

// Pages are held by pointer, so a Page reference stays valid while the list grows.
struct AtlasState {
    std::vector<std::unique_ptr<Page>> pages;
    int uploads = 0;
    int evictions = 0;
    long warnedFrame = -1;
};

AtlasState& A() {
    static AtlasState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Atlas", [] { A() = {}; });
    }
    return state;
}

Page* PageAt(int _page) {
    AtlasState& a = A();
    if (_page < 0 || _page >= static_cast<int>(a.pages.size()))
        return nullptr;
    return a.pages[static_cast<size_t>(_page)].get();
}

// Pixels of _rect to send, replacing any pending for exactly that rectangle.
std::vector<Color32>& Stage(Page& _p, RectInt _rect) {
    for (Pending& pending : _p.pending) {
        if (pending.rect == _rect)
            return pending.pixels;
    }
    // The reference returned here lasts only until another rectangle is staged on the page.
    _p.pending.push_back({_rect, {}});
    return _p.pending.back().pixels;
}

// Stages _image at (_x, _y) with its edge pixels repeated kBorder times around it.
void Blit(Page& _p, const Image& _image, int _x, int _y) {
    const int w = _image.width, h = _image.height;
    // The staged rectangle includes the border: a 10x6 image takes 14x10 pixels.
    const RectInt r{_x - kBorder, _y - kBorder, w + 2 * kBorder, h + 2 * kBorder};
    std::vector<Color32>& out = Stage(_p, r);
    out.resize(static_cast<size_t>(r.width) * r.height);
    size_t i = 0;
    for (int y = -kBorder; y < h + kBorder; ++y) {
        // Clamping repeats the edges: row -2 reads row 0, and row h + 1 reads row h - 1. Smooth
        // sampling at the image's edge then sees its own colours, not a neighbour's.
        const int sy = std::clamp(y, 0, h - 1);
        for (int x = -kBorder; x < w + kBorder; ++x) {
            const int sx = std::clamp(x, 0, w - 1);
            out[i++] = _image.pixels[static_cast<size_t>(sy) * w + sx];
        }
    }
}

bool PlaceImage(Page& _p, int _w, int _h, int& _x, int& _y) {
    int x = 0, y = 0;
    const int w = _w + 2 * kBorder, h = _h + 2 * kBorder;
    if (!_p.space.Place(w, h, RectPacker::From::Top, x, y))
        return false;
    _p.imageBlocks.push_back({x, y, w, h});
    _x = x + kBorder;
    _y = y + kBorder;
    return true;
}

// Empties a page and puts its white patch in.
void StartPage(Page& _p, int _index) {
    _p.pending.clear();
    _p.space.Reset(kPageWidth, kPageHeight);
    _p.imageBlocks.clear();
    _p.hasGlyphs = false;
    _p.imageEpoch = g_nextEpoch++;
    _p.glyphEpoch = g_nextEpoch++;
    Image white;
    white.width = white.height = kWhiteSide;
    white.pixels.assign(kWhiteSide * kWhiteSide, Color32{255, 255, 255, 255});
    int x = 0, y = 0;
    PlaceImage(_p, kWhiteSide, kWhiteSide, x, y);
    Blit(_p, white, x, y);
    _p.white = {_index, {x, y, kWhiteSide, kWhiteSide}, _p.imageEpoch};
}

Page& NewPage() {
    AtlasState& a = A();
    auto page = std::make_unique<Page>();
    // The index is the list size before the push, which is where the page will land.
    StartPage(*page, static_cast<int>(a.pages.size()));
    a.pages.push_back(std::move(page));
    return *a.pages.back();
}

bool PlaceGlyph(Page& _p, int _page, int _w, int _h, AtlasSlot& _out) {
    // A ring of clear pixels around each cell keeps smooth scaling from reaching its
    // neighbours, images or glyphs.
    int x = 0, y = 0;
    if (!_p.space.Place(_w + 2, _h + 2, RectPacker::From::Bottom, x, y))
        return false;
    Stage(_p, {x, y, _w + 2, _h + 2}).assign(static_cast<size_t>(_w + 2) * (_h + 2), kClearWhite);
    _p.hasGlyphs = true;
    _p.usedFrame = Time::FrameCount();  // a glyph is packed to be drawn now
    const RectInt r{x + 1, y + 1, _w, _h};
    _out = {_page, r, _p.glyphEpoch};
    return true;
}

// Drops the glyphs of the page drawn least recently, not this frame; -1 when every page with
// glyphs is in use now.
int EvictGlyphs() {
    AtlasState& a = A();
    int oldest = -1;
    for (size_t i = 0; i < a.pages.size(); ++i) {
        const Page& p = *a.pages[i];
        if (!p.hasGlyphs || p.usedFrame >= Time::FrameCount())
            continue;
        if (oldest < 0 || p.usedFrame < a.pages[static_cast<size_t>(oldest)]->usedFrame)
            oldest = static_cast<int>(i);
    }
    if (oldest < 0)
        return -1;
    Page& p = *a.pages[static_cast<size_t>(oldest)];
    p.space.Reset(kPageWidth, kPageHeight);
    for (const RectInt& block : p.imageBlocks)
        p.space.Take(block);
    p.glyphEpoch = g_nextEpoch++;
    p.hasGlyphs = false;
    ++a.evictions;
    return oldest;
}

}  // namespace

bool PackImage(const Image& _image, AtlasSlot& _out) {
    if (_image.Empty() || _image.width > kMaxImageSide || _image.height > kMaxImageSide ||
        _image.pixels.size() != static_cast<size_t>(_image.width) * _image.height)
        return false;
    AtlasState& a = A();
    // The newest page first: images loaded together (a customer's parts) share a page and
    // draw in one batch; older pages' gaps take what the newest cannot.
    auto place = [&](size_t _i) {
        Page& p = *a.pages[_i];
        int x = 0, y = 0;
        if (!PlaceImage(p, _image.width, _image.height, x, y))
            return false;
        Blit(p, _image, x, y);
        _out = {static_cast<int>(_i), {x, y, _image.width, _image.height}, p.imageEpoch};
        return true;
    };
    for (size_t i = a.pages.size(); i-- > 0;) {
        if (place(i))
            return true;
    }
    if (a.pages.size() >= static_cast<size_t>(kMaxPages))
        return false;
    NewPage();
    return place(a.pages.size() - 1);
}

void WriteImage(const AtlasSlot& _slot, const Image& _image) {
    Page* p = PageAt(_slot.page);
    // The size must match the slot, or the write would leave a part stale or spill over its
    // neighbours.
    if (!p || !Alive(_slot) || _image.width != _slot.rect.width ||
        _image.height != _slot.rect.height)
        return;
    Blit(*p, _image, _slot.rect.x, _slot.rect.y);
}

bool PackGlyph(int _width, int _height, AtlasSlot& _out) {
    if (_width <= 0 || _height <= 0 || _width > kPageWidth / 2 || _height > kPageHeight / 2)
        return false;
    AtlasState& a = A();
    for (size_t i = 0; i < a.pages.size(); ++i) {
        if (PlaceGlyph(*a.pages[i], static_cast<int>(i), _width, _height, _out))
            return true;
    }
    if (a.pages.size() < static_cast<size_t>(kMaxPages)) {
        Page& p = NewPage();
        return PlaceGlyph(p, static_cast<int>(a.pages.size()) - 1, _width, _height, _out);
    }
    int evicted = EvictGlyphs();
    if (evicted >= 0)
        return PlaceGlyph(*a.pages[static_cast<size_t>(evicted)], evicted, _width, _height, _out);
    if (a.warnedFrame != Time::FrameCount()) {
        a.warnedFrame = Time::FrameCount();
        Log::Warning("The glyph atlas is full with text drawn this frame; some glyphs are skipped");
    }
    return false;
}

// Copies coverage into the alpha channel only, with _pitch bytes between rows. Columns and rows
// past the right and bottom edges are cut off; _x and _y must not be negative.
void WriteCoverage(const AtlasSlot& _slot, int _x, int _y, int _width, int _height,
                   const uint8_t* _alpha, int _pitch) {
    Page* p = PageAt(_slot.page);
    if (!p || !Alive(_slot))
        return;
    const RectInt& r = _slot.rect;
    std::vector<Color32>& cell = Stage(*p, r);
    // Fills only a cell that is not pending. Partial writes therefore add up until the next
    // Upload, after which a write starts from a clear cell.
    cell.resize(static_cast<size_t>(r.width) * r.height, kClearWhite);
    for (int y = 0; y < _height && _y + y < r.height; ++y) {
        const uint8_t* row = _alpha + static_cast<ptrdiff_t>(y) * _pitch;
        for (int x = 0; x < _width && _x + x < r.width; ++x)
            cell[static_cast<size_t>(_y + y) * r.width + _x + x].a = row[x];
    }
}

bool Alive(const AtlasSlot& _slot) {
    const Page* p = PageAt(_slot.page);
    // Both regions draw epochs from one counter, so a match with either identifies one filling of
    // that region.
    return p && (_slot.epoch == p->imageEpoch || _slot.epoch == p->glyphEpoch);
}

SDL_Texture* Sdl(int _page) {
    Page* p = PageAt(_page);
    if (!p || !Device::IsOpen())
        return nullptr;
    if (p->sdl && p->generation == Device::Generation())
        return p->sdl;
    if (p->generation != 0) {
        // The texture went with an older device, and with it everything packed: start the
        // page again. Fonts render their glyphs anew; readable textures pack themselves again.
        p->sdl = nullptr;
        StartPage(*p, _page);
    }
    SDL_Renderer* r = Device::Sdl();
    p->sdl = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageWidth,
                               kPageHeight);
    if (!p->sdl) {
        Log::Error(std::string("An atlas page could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(p->sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p->sdl, SDL_ScaleModeLinear);
    // A new texture holds whatever memory gave it: clear it once, in bands.
    std::vector<Color32> clear(static_cast<size_t>(kPageWidth) * 64, kClearWhite);
    for (int y = 0; y < kPageHeight; y += 64) {
        SDL_Rect band{0, y, kPageWidth, std::min(64, kPageHeight - y)};
        SDL_UpdateTexture(p->sdl, &band, clear.data(), kPageWidth * 4);
    }
    p->generation = Device::Generation();
    return p->sdl;
}

void Upload(int _page) {
    Page* p = PageAt(_page);
    // Sdl comes before the loop because it may restart the page and replace the pending list.
    // Without a texture the pixels stay pending for a later call.
    if (!p || p->pending.empty() || !Sdl(_page))
        return;
    for (const Pending& pending : p->pending) {
        const RectInt& d = pending.rect;
        SDL_Rect rect{d.x, d.y, d.width, d.height};
        SDL_UpdateTexture(p->sdl, &rect, pending.pixels.data(), d.width * 4);
    }
    p->pending.clear();
    ++A().uploads;
}

// Marks the page as used now, which protects its glyphs from eviction for the rest of the frame.
void Touch(int _page) {
    if (Page* p = PageAt(_page))
        p->usedFrame = Time::FrameCount();
}

Rect Uv(const RectInt& _pixels) {
    const float sx = 1.0f / static_cast<float>(kPageWidth);
    const float sy = 1.0f / static_cast<float>(kPageHeight);
    return {static_cast<float>(_pixels.x) * sx, static_cast<float>(_pixels.y) * sy,
            static_cast<float>(_pixels.width) * sx, static_cast<float>(_pixels.height) * sy};
}

Rect WhiteUv(int _page) {
    const Page* p = PageAt(_page);
    if (!p)
        return {};
    // The middle of the patch: smooth sampling there sees only white.
    const RectInt& r = p->white.rect;
    return Uv({r.x + 1, r.y + 1, r.width - 2, r.height - 2});
}

int DefaultPage() {
    if (A().pages.empty())
        NewPage();
    return 0;
}

// Pages are only added between resets, so an index stays in range until the next one.
int PageCount() {
    return static_cast<int>(A().pages.size());
}
int Uploads() {
    return A().uploads;
}
int Evictions() {
    return A().evictions;
}

}  // namespace Engine::Render::Atlas
