#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/assets/image.h"
#include "engine/render/atlas.h"

namespace Engine::Render {

struct TextureOptions {
    // Keep a CPU copy of the pixels that game code can read (hair patterns, face outlines).
    bool readable = false;
    // Smooth scaling; false picks the nearest pixel.
    bool linear = true;
    std::string name;  // for log lines
    // Share a page of the atlas when small enough (smooth textures only), so that sprites of
    // different images join one batch. Packed textures are drawn with texture coordinates
    // from 0 to 1, never repeated.
    bool atlas = false;
    // An opaque image may keep its colour at half resolution in each direction (brightness at
    // full), in 1.5 bytes a pixel instead of 4: for large painted backdrops, whose colour
    // changes slowly. Taken only where the renderer holds such planes itself, and never by a
    // readable, packed or translucent texture.
    bool halfColour = false;
    // Rows and columns wholly transparent at the image's borders are left out of what is kept
    // (one transparent pixel stays around the rest, so smooth sampling at its edges sees what
    // it saw before). The texture keeps its size; sprites draw only the part kept
    // (Sprite::DrawnRegion). Never for a readable or packed texture, nor on the software
    // renderer.
    bool trim = false;
};

// An image on the GPU. Textures are shared (std::shared_ptr) by the sprites, materials and
// glyph atlases that draw from them. The GPU copy is made on first use for the open device
// and again after the device is reopened, as long as the pixels are still held (readable
// textures and textures not yet uploaded).
class Texture {
  public:
    // Takes the pixels: pass a temporary or std::move to spare copying them.
    static std::shared_ptr<Texture> FromImage(Image _image, const TextureOptions& _options = {});
    // Writes rows [_y, _y + _rows) of an image, top row first, into _out.
    using RowFill = std::function<void(int _y, int _rows, Color32* _out)>;
    // A texture whose pixels are made and sent a band of rows at a time, so a large image made
    // from another (a re-tinted backdrop) never exists whole on the CPU. One that stays
    // readable, fits the atlas or has no device yet is made whole, as FromImage makes it.
    static std::shared_ptr<Texture> FromRows(int _width, int _height, const RowFill& _fill,
                                             const TextureOptions& _options = {});
    // Makes the pixels of a deferred texture; false when they cannot be had.
    using PixelSource = std::function<bool(Image& _out)>;
    // A texture of known size whose pixels come when first needed (drawn or read): given ahead
    // by Provide, or else asked of _source then. Unload returns it to waiting.
    static std::shared_ptr<Texture> Deferred(int _width, int _height,
                                             const TextureOptions& _options, PixelSource _source);
    // A texture that can be drawn into (see RenderTarget in draw.h). Starts fully transparent.
    // _linear false samples the nearest pixel (a target copied onto the frame pixel for pixel).
    static std::shared_ptr<Texture> CreateTarget(int _width, int _height,
                                                 const std::string& _name = "target",
                                                 bool _linear = true);

    Texture(int _width, int _height, TextureOptions _options, bool _target);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Name() const { return m_options.name; }
    bool IsTarget() const { return m_target; }
    bool Linear() const { return m_options.linear; }
    // Counts the rewrites of the pixels in place (Update, UpdateRows), so a drawing kept from
    // them can tell it is stale.
    uint32_t Revision() const { return m_revision; }
    // The part of the image the texture keeps, in its pixels from the top-left: all of it
    // unless trimmed (TextureOptions::trim). A waiting deferred texture that may be trimmed
    // gets its pixels first.
    RectInt Content() const;
    bool Trimmed() const { return m_content.width != m_width || m_content.height != m_height; }
    // Every pixel fully opaque (a texture of its own, not a packed one).
    bool Opaque() const { return m_opaque; }
    // The GPU copy keeps its colour at half resolution (see TextureOptions::halfColour).
    bool HalfColour() const { return m_planes; }

    bool Readable() const { return m_options.readable; }
    // The readable pixels, or nullptr when the texture was not made readable. A deferred
    // texture gets its pixels first.
    const Image* Pixels() const;

    // A deferred texture still without its pixels.
    bool Waiting() const { return m_source && !m_provided; }
    bool IsDeferred() const { return static_cast<bool>(m_source); }
    // Gives a waiting texture its pixels (same size); false otherwise.
    bool Provide(Image _image);
    // A waiting deferred texture takes its pixels from its source now; when the source has
    // none, it gives up for good (the source says why) and waits no more.
    void Resolve();
    // A deferred texture drops its pixels and its GPU copy until it is needed again; one packed
    // into the atlas keeps its place there (the atlas never gives room back).
    void Unload();
    // Replaces every pixel (same size); the GPU copy follows at once. Materials that rewrite a
    // small texture per frame use this.
    bool Update(Image _image);
    // The same from rows made a band at a time (see FromRows).
    bool UpdateRows(const RowFill& _fill);

    // The SDL texture for the open device, uploading when needed; nullptr when there is no
    // device or the pixels are gone. A packed texture answers with its page, whose texture
    // coordinates Draw maps through Slot().
    SDL_Texture* Sdl();
    bool InAtlas() const { return m_slot.Valid(); }
    const AtlasSlot& Slot() const { return m_slot; }

  private:
    // Whole pixels, made by _fill.
    static Image WholeImage(int _width, int _height, const RowFill& _fill);
    // Sends the rows _fill makes to the GPU texture, a band at a time; false when there is none.
    bool UploadRows(const RowFill& _fill);
    // A new GPU texture of this size with this texture's blending and sampling, or nullptr;
    // _planes: colour at half resolution (see TextureOptions::halfColour).
    SDL_Texture* Create(SDL_TextureAccess _access, bool _planes = false);
    // The GPU texture may be made of planes: what the options ask and the renderer can hold.
    bool MayUsePlanes() const;
    // A static GPU texture for this device in the form asked (planes or RGBA), made again
    // when the one held is of the other form; false when none could be made.
    bool MakeStatic(bool _planes);
    // Writes rows [_y, _y + _rows) of RGBA pixels into the GPU texture, in its form.
    void Send(int _y, int _rows, const Color32* _pixels);
    // Drops the GPU texture of this device, if any.
    void DropSdl();
    // Keeps only the part of m_pixels inside their transparent borders, when asked and worth it.
    void Trim();
    // Back to the whole image's size (rewritten pixels are whole).
    void Untrim();
    // Says once that the pixels are gone and a new device cannot be given them.
    void WarnNotRedrawable();

    int m_width = 0;
    int m_height = 0;
    TextureOptions m_options;
    bool m_target = false;
    Image m_pixels;        // kept while readable or until first upload
    PixelSource m_source;  // deferred textures only
    bool m_provided = false;
    AtlasSlot m_slot;
    bool m_opaque = false;
    RectInt m_content;  // what m_pixels and the GPU copy hold; set by the constructor
    SDL_Texture* m_sdl = nullptr;
    bool m_planes = false;  // m_sdl holds colour at half resolution
    uint32_t m_generation = 0;
    bool m_warnedLost = false;
    uint32_t m_revision = 0;
};

}  // namespace Engine::Render
