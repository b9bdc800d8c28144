/*
 * Carries a sprite's local rectangle through its node's transform, for world bounds and for
 * drawing. Corners does the flipping and transforming for both: Bounds passes the full rectangle,
 * Submit only the part the texture keeps. Signature hashes the sprite, texture, colour, flips,
 * placement and material that Submit draws from.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/bounding_rect.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace Engine::Render {
namespace {

// The corners of _b, a rectangle in the sprite's local units.
void Corners(const Rect& _b, const Transform2D& _t, bool _flipX, bool _flipY, Vector2 (&_out)[4]) {
    const Rect& b = _b;
    float x0 = b.x, x1 = b.XMax(), y0 = b.y, y1 = b.YMax();
    // Negating mirrors about the local origin, which is the pivot. Corner order is kept, so -1..3
    // becomes 1..-3 and each corner still gets its own texture coordinate, which mirrors the
    // picture too.
    if (_flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (_flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    _out[0] = _t.Apply({x0, y0});
    _out[1] = _t.Apply({x1, y0});
    _out[2] = _t.Apply({x1, y1});
    _out[3] = _t.Apply({x0, y1});
}

}  // namespace

Rect SpriteRenderer::Bounds() const {
    if (!sprite)
        return {};
    Vector2 c[4];
    Corners(sprite->LocalBounds(), GetNode().WorldTransform(), flipX, flipY, c);
    return BoundingRect(c);
}

bool SpriteRenderer::Signature(DrawHash& _hash) const {
    if (material && !material->Signature(_hash))
        return false;
    _hash.Add(sprite.get());
    _hash.Add(sprite ? sprite->GetTexture().get() : nullptr);
    // Texture::Update replaces pixels behind the same pointer, so the pointer alone would miss the
    // change.
    _hash.Add(sprite && sprite->GetTexture() ? sprite->GetTexture()->Revision() : 0u);
    _hash.Add(color);
    _hash.Add(flipX);
    _hash.Add(flipY);
    _hash.AddPlacement(GetNode().WorldTransform());
    return true;
}

void SpriteRenderer::Submit(const DrawContext& _context) {
    if (!sprite || !sprite->GetTexture() || color.a <= 0.0f)
        return;
    Texture* texture = sprite->GetTexture().get();
    Color tint = color;
    // tint is a copy, so color stays as set for the overlay below and for later frames.
    if (material)
        texture = material->TextureFor(sprite->GetTexture(), tint);
    if (!texture)
        return;
    // Only the part of the sprite that holds pixels: a trimmed texture keeps no more.
    Vector2 corners[4];
    Corners(sprite->DrawnBounds(), _context.worldToScreen * GetNode().WorldTransform(), flipX,
            flipY, corners);
    const Rect uv = sprite->DrawnUv();
    Draw::Quad(texture, corners, uv, tint);
    float alpha = 0.0f;
    if (Texture* overlay = material ? material->OverlayFor(sprite->GetTexture(), alpha) : nullptr;
        overlay && alpha > 0.0f) {
        // Same corners and coordinates as the base, drawn after it; a colour alpha of 0.5 and an
        // overlay alpha of 0.5 give 0.25.
        Draw::Quad(overlay, corners, uv, color.WithAlpha(color.a * alpha));
    }
    ++Device::Stats().drawables;
}

}  // namespace Engine::Render
