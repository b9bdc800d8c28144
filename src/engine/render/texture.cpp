#include "engine/render/texture.h"

#include "engine/log/log.h"
#include "engine/render/device.h"

namespace Engine::Render {
namespace {
bool AllOpaque(const Image& _image) {
    for (const Color32& p : _image.pixels) {
        if (p.a != 255)
            return false;
    }
    return true;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromImage(const Image& _image, const TextureOptions& _options) {
    if (_image.Empty() ||
        _image.pixels.size() != static_cast<size_t>(_image.width) * _image.height) {
        Log::Error("Texture \"" + _options.name + "\" has no pixels: nothing will draw from it");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(_image.width, _image.height, _options, false);
    if (_options.atlas && _options.linear && Atlas::PackImage(_image, texture->m_slot)) {
        if (_options.readable)
            texture->m_pixels = _image;
        return texture;
    }
    texture->m_pixels = _image;
    texture->m_opaque = AllOpaque(_image);
    // Sent to the GPU now, so the pixels can go, unless they stay readable anyway: then only
    // when first drawn (a material's source may never be).
    if (Device::IsOpen() && !_options.readable)
        texture->Sdl();
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int _width, int _height, const std::string& _name) {
    if (_width <= 0 || _height <= 0)
        return nullptr;
    TextureOptions options;
    options.name = _name;
    return std::make_shared<Texture>(_width, _height, options, true);
}

Texture::Texture(int _width, int _height, TextureOptions _options, bool _target)
    : m_width(_width), m_height(_height), m_options(std::move(_options)), m_target(_target) {}

Texture::~Texture() {
    // A texture of a closed device went with its renderer.
    if (m_sdl && m_generation == Device::Generation() && Device::IsOpen())
        SDL_DestroyTexture(m_sdl);
}

bool Texture::Update(const Image& _image) {
    if (m_target || _image.width != m_width || _image.height != m_height ||
        _image.pixels.size() != static_cast<size_t>(m_width) * m_height) {
        Log::Warning("Texture \"" + m_options.name + "\" update ignored: size differs");
        return false;
    }
    if (InAtlas()) {
        Atlas::WriteImage(m_slot, _image);
        if (m_options.readable)
            m_pixels = _image;
        return true;
    }
    m_pixels = _image;
    m_opaque = AllOpaque(_image);
    SDL_Texture* sdl = m_sdl && m_generation == Device::Generation() ? m_sdl : nullptr;
    if (sdl) {
        SDL_UpdateTexture(sdl, nullptr, m_pixels.pixels.data(), m_width * 4);
        if (!m_options.readable)
            m_pixels = {};
    } else {
        Sdl();
    }
    return true;
}

SDL_Texture* Texture::Sdl() {
    if (!Device::IsOpen())
        return nullptr;
    if (InAtlas()) {
        SDL_Texture* page = Atlas::Sdl(m_slot.page);  // starts a page of an older device again
        if (Atlas::Alive(m_slot))
            return page;
        // Packed pixels go with their page; readable ones are packed again.
        if (!m_pixels.Empty() && Atlas::PackImage(m_pixels, m_slot))
            return Atlas::Sdl(m_slot.page);
        if (!m_warnedLost) {
            m_warnedLost = true;
            Log::Warning("Texture \"" + m_options.name +
                         "\" was not kept readable and cannot be redrawn on a new device");
        }
        return nullptr;
    }
    if (m_sdl && m_generation == Device::Generation())
        return m_sdl;
    m_sdl = nullptr;
    SDL_Renderer* r = Device::Sdl();
    if (m_target) {
        m_sdl = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, m_width,
                                  m_height);
        if (m_sdl) {
            SDL_Texture* previous = SDL_GetRenderTarget(r);
            SDL_SetRenderTarget(r, m_sdl);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderClear(r);
            SDL_SetRenderTarget(r, previous);
        }
    } else {
        if (m_pixels.Empty()) {
            if (!m_warnedLost) {
                m_warnedLost = true;
                Log::Warning("Texture \"" + m_options.name +
                             "\" was not kept readable and cannot be redrawn on a new device");
            }
            return nullptr;
        }
        // RGBA32 is R, G, B, A in memory whatever the byte order: the layout of Color32.
        m_sdl = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, m_width,
                                  m_height);
        if (m_sdl)
            SDL_UpdateTexture(m_sdl, nullptr, m_pixels.pixels.data(), m_width * 4);
        if (m_sdl && !m_options.readable)
            m_pixels = {};
    }
    if (!m_sdl) {
        Log::Error("Texture \"" + m_options.name + "\" could not be created: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_sdl, m_options.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    m_generation = Device::Generation();
    return m_sdl;
}

}  // namespace Engine::Render
