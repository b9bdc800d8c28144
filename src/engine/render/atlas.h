#pragma once

#include <cstddef>
#include <cstdint>

#include <SDL.h>

#include "engine/assets/image.h"
#include "engine/core/math.h"

namespace Engine::Render {

// Where a packed image or glyph sits: a page and a rectangle of its pixels (top-left origin).
// A slot of a page that has since been emptied (a fresh start, evicted glyphs) is stale.
struct AtlasSlot {
    int page = -1;
    RectInt rect;
    uint32_t epoch = 0;  // the page's contents when the slot was made
    bool Valid() const { return page >= 0; }
};

// Small images and glyphs share a few large textures, so a screen of panels, icons and text
// draws from one texture in a handful of batches. Images are packed for good from the top of
// a page and glyphs from the bottom, each where it leaves least room unused; when glyphs run
// out of room, the glyphs of the page drawn least recently are dropped and their fonts render them
// again when next needed. Pages keep no copy of their pixels: new pixels wait as dirty rectangles
// and are sent together before the next batch that draws from the page. Every page has a patch of
// opaque white, so untextured shapes join its batches.
namespace Atlas {
// The driver keeps every row of a page whatever is in it: a page holds what one screen needs
// (its images, its text), and more pages come only as more is loaded.
inline constexpr int kPageWidth = 2048;
inline constexpr int kPageHeight = 1024;
inline constexpr int kMaxPages = 8;
// Images larger than this on either side keep their own texture.
inline constexpr int kMaxImageSide = 512;

// Copies _image into a page with a border of its edge pixels, so smooth scaling never picks up
// a neighbour. False when it is too large or no page has room.
bool PackImage(const Image& _image, AtlasSlot& _out);
// Rewrites a packed image in place (same size).
void WriteImage(const AtlasSlot& _slot, const Image& _image);
// Room for a glyph cell of _width x _height pixels, cleared to transparent white.
bool PackGlyph(int _width, int _height, AtlasSlot& _out);
// Writes coverage (8-bit alpha rows) as white pixels at (_x, _y) of _slot's page.
void WriteCoverage(const AtlasSlot& _slot, int _x, int _y, int _width, int _height,
                   const uint8_t* _alpha, int _pitch);
// Whether the slot's pixels are still there.
bool Alive(const AtlasSlot& _slot);
// The page texture for the open device (created and filled when needed); nullptr when there
// is no device. Pending pixels are not sent: Upload does that.
SDL_Texture* Sdl(int _page);
// Sends the page's pending pixels to its texture.
void Upload(int _page);
// Notes that the page is drawn this frame (glyphs of pages in use are not evicted).
void Touch(int _page);
// Texture coordinates of a rectangle of page pixels.
Rect Uv(const RectInt& _pixels);
// Texture coordinates of the page's white patch.
Rect WhiteUv(int _page);
// The first page, made if there is none (untextured shapes draw from its white patch).
int DefaultPage();
int PageCount();
// Times pending pixels were sent, and pages whose glyphs were dropped (tests, benchmarks).
int Uploads();
int Evictions();
}  // namespace Atlas

}  // namespace Engine::Render
