#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine::Render {

class Material;

// Draws a sprite at its node: colour (alpha included) multiplies the texture, flips mirror it
// about the pivot, and an optional material swaps in a texture computed on the CPU.
class SpriteRenderer : public Drawable {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Shared or own copy; nullptr draws the sprite's texture as it is.
    std::shared_ptr<Material> material;

    void SetAlpha(float _alpha) { color.a = _alpha; }
    // The sprite's rectangle in world space (axis-aligned around the rotated corners).
    Rect Bounds() const;
    Rect WorldBounds() const override { return Bounds(); }
    bool Signature(DrawHash& _hash) const override;
    void Submit(const DrawContext& _context) override;
};

}  // namespace Engine::Render
