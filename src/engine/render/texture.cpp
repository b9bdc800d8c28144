#include "engine/render/texture.h"

#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/device.h"
#include "engine/render/half_colour.h"

namespace Engine::Render {
namespace {

// Rows a band of FromRows holds: 64 rows of a 1300-pixel backdrop are 330 KB.
constexpr int kBandRows = 64;

bool AllOpaque(const Color32* _pixels, size_t _count) {
    return std::all_of(_pixels, _pixels + _count, [](const Color32& _p) { return _p.a == 255; });
}
bool AllOpaque(const Image& _image) {
    return AllOpaque(_image.pixels.data(), _image.pixels.size());
}

// The open renderer draws planar textures itself (the software one would keep an RGBA copy
// beside the planes, which spares nothing).
bool RendererHoldsPlanes() {
    SDL_RendererInfo info{};
    if (!Device::IsOpen() || SDL_GetRendererInfo(Device::Sdl(), &info) != 0)
        return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == SDL_PIXELFORMAT_NV12)
            return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromImage(Image _image, const TextureOptions& _options) {
    if (_image.Empty() ||
        _image.pixels.size() != static_cast<size_t>(_image.width) * _image.height) {
        Log::Error("Texture \"" + _options.name + "\" has no pixels: nothing will draw from it");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(_image.width, _image.height, _options, false);
    if (_options.atlas && _options.linear && Atlas::PackImage(_image, texture->m_slot)) {
        if (_options.readable)
            texture->m_pixels = std::move(_image);
        return texture;
    }
    // Taken, not copied: a backdrop's pixels are megabytes.
    texture->m_pixels = std::move(_image);
    texture->Trim();
    texture->m_opaque = AllOpaque(texture->m_pixels);
    // Sent to the GPU now, so the pixels can go, unless they stay readable anyway: then only
    // when first drawn (a material's source may never be).
    if (Device::IsOpen() && !_options.readable)
        texture->Sdl();
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int _width, int _height, const TextureOptions& _options,
                                           PixelSource _source) {
    if (_width <= 0 || _height <= 0 || !_source)
        return nullptr;
    auto texture = std::make_shared<Texture>(_width, _height, _options, false);
    texture->m_source = std::move(_source);
    return texture;
}

bool Texture::Provide(Image _image) {
    if (!Waiting() || _image.width != m_width || _image.height != m_height ||
        _image.pixels.size() != static_cast<size_t>(m_width) * m_height) {
        return false;
    }
    m_provided = true;
    if (m_options.atlas && m_options.linear && Atlas::PackImage(_image, m_slot)) {
        if (m_options.readable)
            m_pixels = std::move(_image);
        return true;
    }
    m_pixels = std::move(_image);
    Trim();
    m_opaque = AllOpaque(m_pixels);
    if (Device::IsOpen() && !m_options.readable)
        Sdl();
    return true;
}

void Texture::Resolve() {
    if (!Waiting())
        return;
    Image image;
    if (!m_source(image) || !Provide(std::move(image))) {
        // Given up for good: one log line from the source, not one a frame.
        m_provided = true;
    }
}

const Image* Texture::Pixels() const {
    if (!m_options.readable)
        return nullptr;
    // Reading is a use like drawing: a waiting texture gets its pixels now.
    const_cast<Texture*>(this)->Resolve();
    return &m_pixels;
}

void Texture::Unload() {
    if (!m_source || InAtlas())
        return;
    DropSdl();
    m_pixels = {};
    m_opaque = false;
    m_provided = false;
}

Image Texture::WholeImage(int _width, int _height, const RowFill& _fill) {
    Image image;
    image.width = _width;
    image.height = _height;
    image.pixels.resize(static_cast<size_t>(_width) * _height);
    _fill(0, _height, image.pixels.data());
    return image;
}

std::shared_ptr<Texture> Texture::FromRows(int _width, int _height, const RowFill& _fill,
                                           const TextureOptions& _options) {
    if (_width <= 0 || _height <= 0 || !_fill) {
        Log::Error("Texture \"" + _options.name + "\" has no pixels: nothing will draw from it");
        return nullptr;
    }
    // Rules out images too large for a page before any pixels are made. FromImage still decides,
    // and may fall back to a separate texture.
    const bool packable = _options.atlas && _options.linear && _width <= Atlas::kMaxImageSide &&
                          _height <= Atlas::kMaxImageSide;
    // Bands need an open device to go to. Without one, the whole image waits in m_pixels for the
    // first draw.
    if (_options.readable || packable || !Device::IsOpen())
        return FromImage(WholeImage(_width, _height, _fill), _options);
    auto texture = std::make_shared<Texture>(_width, _height, _options, false);
    if (!texture->UploadRows(_fill)) {
        // No GPU texture now: the pixels stay, so the first draw tries again.
        texture->m_pixels = WholeImage(_width, _height, _fill);
        texture->m_opaque = AllOpaque(texture->m_pixels);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int _width, int _height, const std::string& _name,
                                               bool _linear) {
    if (_width <= 0 || _height <= 0)
        return nullptr;
    TextureOptions options;
    options.name = _name;
    options.linear = _linear;
    return std::make_shared<Texture>(_width, _height, options, true);
}

Texture::Texture(int _width, int _height, TextureOptions _options, bool _target)
    : m_width(_width),
      m_height(_height),
      m_options(std::move(_options)),
      m_target(_target),
      m_content{0, 0, _width, _height} {}

Texture::~Texture() {
    DropSdl();
}

void Texture::DropSdl() {
    // A texture of a closed device went with its renderer.
    if (m_sdl && m_generation == Device::Generation() && Device::IsOpen())
        SDL_DestroyTexture(m_sdl);
    m_sdl = nullptr;
    m_planes = false;
}

bool Texture::Update(Image _image) {
    if (m_target || _image.width != m_width || _image.height != m_height ||
        _image.pixels.size() != static_cast<size_t>(m_width) * m_height) {
        Log::Warning("Texture \"" + m_options.name + "\" update ignored: size differs");
        return false;
    }
    ++m_revision;
    if (InAtlas()) {
        Atlas::WriteImage(m_slot, _image);
        if (m_options.readable)
            m_pixels = std::move(_image);
        return true;
    }
    m_pixels = std::move(_image);
    const RectInt kept = m_content;
    Trim();
    if (!(m_content == kept))
        DropSdl();  // of the other size
    m_opaque = AllOpaque(m_pixels);
    const bool live = Device::IsOpen() && m_sdl && m_generation == Device::Generation();
    if (live && MakeStatic(m_opaque && MayUsePlanes())) {
        Send(0, m_content.height, m_pixels.pixels.data());
        if (!m_options.readable)
            m_pixels = {};
    } else {
        Sdl();
    }
    return true;
}

bool Texture::UpdateRows(const RowFill& _fill) {
    if (m_target || !_fill)
        return false;
    const bool live = Device::IsOpen() && m_sdl && m_generation == Device::Generation();
    // A slot is written from a whole image, a readable texture has to keep one, and without a live
    // texture the pixels must be held in case creation fails.
    if (InAtlas() || m_options.readable || !live)
        return Update(WholeImage(m_width, m_height, _fill));
    return UploadRows(_fill);  // a live texture that is not readable holds no pixels
}

bool Texture::UploadRows(const RowFill& _fill) {
    Untrim();  // the rows are the whole image's
    if (!Device::IsOpen() || !MakeStatic(MayUsePlanes()))
        return false;
    ++m_revision;
    std::vector<Color32> band(static_cast<size_t>(m_width) * std::min(kBandRows, m_height));
    bool opaque = true;
    for (int y = 0; y < m_height; y += kBandRows) {
        const int rows = std::min(kBandRows, m_height - y);
        _fill(y, rows, band.data());
        opaque = opaque && AllOpaque(band.data(), static_cast<size_t>(m_width) * rows);
        if (m_planes && !opaque) {
            // Planes hold no alpha: the whole image again, in RGBA.
            if (!MakeStatic(false))
                return false;
            y = -kBandRows;
            continue;
        }
        Send(y, rows, band.data());
    }
    m_opaque = opaque;
    return true;
}

bool Texture::MayUsePlanes() const {
    return m_options.halfColour && !m_options.readable && !m_target && !InAtlas() &&
           RendererHoldsPlanes();
}

bool Texture::MakeStatic(bool _planes) {
    if (m_sdl && m_generation == Device::Generation() && m_planes == _planes)
        return true;
    DropSdl();
    m_sdl = Create(SDL_TEXTUREACCESS_STATIC, _planes);
    if (!m_sdl)
        return false;
    m_planes = _planes;
    m_generation = Device::Generation();
    return true;
}

void Texture::Send(int _y, int _rows, const Color32* _pixels) {
    const int width = m_content.width;
    const SDL_Rect rect{0, _y, width, _rows};
    if (!m_planes) {
        SDL_UpdateTexture(m_sdl, &rect, _pixels, width * 4);
        return;
    }
    // Two planes, brightness and the colour pairs side by side: a CPU rasteriser samples two
    // textures a pixel instead of three, which fills a screen faster than RGBA does.
    const int cw = HalfColourPlanes::ColourSide(width);
    const size_t luma = static_cast<size_t>(width) * _rows;
    std::vector<uint8_t> planes(luma +
                                2 * static_cast<size_t>(cw) * HalfColourPlanes::ColourSide(_rows));
    HalfColourPlanes::FromRgba(_pixels, width, _rows, planes.data(), planes.data() + luma);
    SDL_UpdateNVTexture(m_sdl, &rect, planes.data(), width, planes.data() + luma, 2 * cw);
}

void Texture::Trim() {
    m_content = {0, 0, m_width, m_height};
    // The software renderer copies upright rectangles with a stepping of its own, so a part
    // would land a pixel aside of where the whole lands: there the image stays whole.
    if (!m_options.trim || m_options.readable || InAtlas() ||
        Device::GetBackend() == Backend::Software ||
        m_pixels.pixels.size() != static_cast<size_t>(m_width) * m_height) {
        return;
    }
    int x0 = m_width, y0 = m_height, x1 = -1, y1 = -1;
    for (int y = 0; y < m_height; ++y) {
        const Color32* row = m_pixels.pixels.data() + static_cast<size_t>(y) * m_width;
        int first = 0;
        while (first < m_width && row[first].a == 0)
            ++first;
        if (first == m_width)
            continue;
        int last = m_width - 1;
        while (row[last].a == 0)
            --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    RectInt box{0, 0, 1, 1};  // nothing shows: one transparent pixel stands for it
    if (x1 >= 0) {
        x0 = std::max(0, x0 - 1);
        y0 = std::max(0, y0 - 1);
        x1 = std::min(m_width - 1, x1 + 1);
        y1 = std::min(m_height - 1, y1 + 1);
        box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    // A 32nd of the pixels at least (a chair's thin margins), or the copy is not worth it.
    const int64_t whole = static_cast<int64_t>(m_width) * m_height;
    if (static_cast<int64_t>(box.width) * box.height * 32 > whole * 31)
        return;
    Image kept;
    kept.width = box.width;
    kept.height = box.height;
    kept.pixels.resize(static_cast<size_t>(box.width) * box.height);
    for (int y = 0; y < box.height; ++y) {
        const Color32* from =
            m_pixels.pixels.data() + static_cast<size_t>(box.y + y) * m_width + box.x;
        std::copy(from, from + box.width, kept.pixels.data() + static_cast<size_t>(y) * box.width);
    }
    m_pixels = std::move(kept);
    m_content = box;
}

void Texture::Untrim() {
    if (Trimmed())
        DropSdl();  // of the kept part's size
    m_content = {0, 0, m_width, m_height};
}

RectInt Texture::Content() const {
    // Only one that may be trimmed needs its pixels to know: a material's source that gave
    // them back (a backdrop) is not decoded again for this.
    if (m_options.trim && !m_options.readable)
        const_cast<Texture*>(this)->Resolve();
    return m_content;
}

SDL_Texture* Texture::Create(SDL_TextureAccess _access, bool _planes) {
    if (_planes) {
        // The planes are full range; SDL reads the mode whenever it draws them.
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_JPEG);
    }
    // RGBA32 is R, G, B, A in memory whatever the byte order: the layout of Color32.
    SDL_Texture* sdl =
        SDL_CreateTexture(Device::Sdl(), _planes ? SDL_PIXELFORMAT_NV12 : SDL_PIXELFORMAT_RGBA32,
                          _access, m_content.width, m_content.height);
    if (sdl) {
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdl, m_options.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return sdl;
}

void Texture::WarnNotRedrawable() {
    if (m_warnedLost)
        return;
    m_warnedLost = true;
    Log::Warning("Texture \"" + m_options.name +
                 "\" was not kept readable and cannot be redrawn on a new device");
}

SDL_Texture* Texture::Sdl() {
    if (!Device::IsOpen())
        return nullptr;
    Resolve();
    if (InAtlas()) {
        SDL_Texture* page = Atlas::Sdl(m_slot.page);  // starts a page of an older device again
        if (Atlas::Alive(m_slot))
            return page;
        // Packed pixels go with their page; readable ones are packed again.
        if (!m_pixels.Empty() && Atlas::PackImage(m_pixels, m_slot))
            return Atlas::Sdl(m_slot.page);
        if (m_source) {  // a deferred texture can fetch them again
            m_slot = {};
            m_provided = false;
            Resolve();
            return InAtlas() ? Atlas::Sdl(m_slot.page) : Sdl();
        }
        WarnNotRedrawable();
        return nullptr;
    }
    if (m_sdl && m_generation == Device::Generation())
        return m_sdl;
    m_sdl = nullptr;  // one of an older device, which went with it
    m_planes = false;
    SDL_Renderer* r = Device::Sdl();
    if (m_target) {
        m_sdl = Create(SDL_TEXTUREACCESS_TARGET);
        if (m_sdl) {
            SDL_Texture* previous = SDL_GetRenderTarget(r);
            SDL_SetRenderTarget(r, m_sdl);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderClear(r);
            SDL_SetRenderTarget(r, previous);
        }
    } else {
        if (m_pixels.Empty() && m_source && m_generation != 0 &&
            m_generation != Device::Generation()) {
            m_provided = false;  // a new device: fetch the pixels again
            Resolve();
            if (InAtlas())
                return Atlas::Sdl(m_slot.page);
            if (m_sdl && m_generation == Device::Generation())
                return m_sdl;  // uploaded as they came
        }
        if (m_pixels.Empty()) {
            WarnNotRedrawable();
            return nullptr;
        }
        if (MakeStatic(m_opaque && MayUsePlanes())) {
            Send(0, m_content.height, m_pixels.pixels.data());
            if (!m_options.readable)
                m_pixels = {};
        }
    }
    if (!m_sdl) {
        Log::Error("Texture \"" + m_options.name + "\" could not be created: " + SDL_GetError());
        return nullptr;
    }
    m_generation = Device::Generation();
    return m_sdl;
}

}  // namespace Engine::Render
