/*
 * Cuts sprites out of textures and works out their size and bounds in world units. Both factories
 * turn a null texture into a null sprite, because the constructor reads the texture's size at once
 * to clamp the region. Size, LocalBounds and ReadablePixels then rely on that clamped region and
 * on a scale above zero.
 */
#include "engine/render/sprite.h"

namespace Engine::Render {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> _texture, float _pixelsPerUnit,
                                       Vector2 _pivot) {
    if (!_texture)
        return nullptr;
    // The size has to be read before the pointer is moved into the call below.
    RectInt region{0, 0, _texture->Width(), _texture->Height()};
    return Create(std::move(_texture), region, _pixelsPerUnit, _pivot);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> _texture, RectInt _region,
                                       float _pixelsPerUnit, Vector2 _pivot) {
    if (!_texture)
        return nullptr;
    return std::make_shared<Sprite>(std::move(_texture), _region, _pixelsPerUnit, _pivot);
}

Sprite::Sprite(std::shared_ptr<Texture> _texture, RectInt _region, float _pixelsPerUnit,
               Vector2 _pivot)
    : m_texture(std::move(_texture)), m_region(_region), m_pivot(_pivot) {
    // Keep the region inside the texture and the scale positive.
    int w = m_texture->Width(), h = m_texture->Height();
    // The origin is clamped first because the room left depends on it: in a texture 100 wide, x 80
    // with width 50 ends as width 20.
    m_region.x = std::clamp(m_region.x, 0, w);
    m_region.y = std::clamp(m_region.y, 0, h);
    m_region.width = std::clamp(m_region.width, 0, w - m_region.x);
    m_region.height = std::clamp(m_region.height, 0, h - m_region.y);
    m_pixelsPerUnit = _pixelsPerUnit > 0.0f ? _pixelsPerUnit : 100.0f;
}

Vector2 Sprite::Size() const {
    return {m_region.width / m_pixelsPerUnit, m_region.height / m_pixelsPerUnit};
}

Rect Sprite::LocalBounds() const {
    Vector2 size = Size();
    // A 2 by 1 sprite with pivot (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Image Sprite::ReadablePixels() const {
    Image out;
    const Image* src = m_texture ? m_texture->Pixels() : nullptr;
    // Clamping can leave a region with no area, for example when its x equals the texture's width.
    if (!src || m_region.width <= 0 || m_region.height <= 0)
        return out;
    out.width = m_region.width;
    out.height = m_region.height;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x)
            out.At(x, y) = src->At(m_region.x + x, m_region.y + y);
    }
    return out;
}

}  // namespace Engine::Render
