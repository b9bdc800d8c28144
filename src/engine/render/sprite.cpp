/*
 * Turns a pixel region of a texture into the rectangles that drawing needs. The constructor fits
 * the region and scale to the texture once, and the measurements build on those values.
 * DrawnRegion narrows the region to what the texture keeps; DrawnBounds and DrawnUv both start
 * from it, so the quad and its texture coordinates cover the same pixels. Asking a trimmable
 * texture for its content may first make it fetch its pixels.
 */
#include "engine/render/sprite.h"

namespace Engine::Render {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> _texture, float _pixelsPerUnit,
                                       Vector2 _pivot) {
    if (!_texture)
        return nullptr;
    // Built before the move below, which leaves _texture empty.
    RectInt region{0, 0, _texture->Width(), _texture->Height()};
    return Create(std::move(_texture), region, _pixelsPerUnit, _pivot);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> _texture, RectInt _region,
                                       float _pixelsPerUnit, Vector2 _pivot) {
    if (!_texture)
        return nullptr;
    return std::make_shared<Sprite>(std::move(_texture), _region, _pixelsPerUnit, _pivot);
}

// Reads the texture's size straight away, so _texture must not be null; both Create overloads
// check that first.
Sprite::Sprite(std::shared_ptr<Texture> _texture, RectInt _region, float _pixelsPerUnit,
               Vector2 _pivot)
    : m_texture(std::move(_texture)), m_region(_region), m_pivot(_pivot) {
    // Keep the region inside the texture and the scale positive.
    int w = m_texture->Width(), h = m_texture->Height();
    // The corner is settled before the size, which is limited to what remains: x 90 and width 20
    // in a 100-pixel-wide texture give width 10.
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
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

RectInt Sprite::DrawnRegion() const {
    if (!m_texture)
        return m_region;
    const RectInt c = m_texture->Content();
    const int x0 = std::max(m_region.x, c.x), y0 = std::max(m_region.y, c.y);
    const int x1 = std::min(m_region.x + m_region.width, c.x + c.width);
    const int y1 = std::min(m_region.y + m_region.height, c.y + c.height);
    if (x1 <= x0 || y1 <= y0)
        return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Sprite::DrawnBounds() const {
    const Rect b = LocalBounds();
    const RectInt d = DrawnRegion();
    // Image rows count from the top, local units from the bottom.
    const int below = (m_region.y + m_region.height) - (d.y + d.height);
    // With a 100-row region from row 0 and rows 10 to 69 kept, below is 30, so at 100 pixels per
    // unit the bottom edge rises by 0.3.
    return {b.x + (d.x - m_region.x) / m_pixelsPerUnit, b.y + below / m_pixelsPerUnit,
            d.width / m_pixelsPerUnit, d.height / m_pixelsPerUnit};
}

Rect Sprite::DrawnUv() const {
    if (!m_texture)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const RectInt c = m_texture->Content(), d = DrawnRegion();
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    if (w <= 0.0f || h <= 0.0f)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    // Relative to the kept part, not the whole image: kept x 10 and width 80 with drawn x 30 and
    // width 40 give u 0.25 and width 0.5.
    return {(d.x - c.x) / w, (d.y - c.y) / h, d.width / w, d.height / h};
}

Image Sprite::ReadablePixels() const {
    Image out;
    const Image* src = m_texture ? m_texture->Pixels() : nullptr;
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
