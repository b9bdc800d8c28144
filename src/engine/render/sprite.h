#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine::Render {

// A region of a texture placed in world units: the pivot (0..1 across the region, (0, 0) at
// its lower-left corner) sits at the node's position, and pixelsPerUnit image pixels make one
// world unit (for art, its authored 100 times the build's raster scale).
class Sprite {
  public:
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> _texture,
                                          float _pixelsPerUnit = 100.0f,
                                          Vector2 _pivot = {0.5f, 0.5f});
    // _region in texture pixels with the origin at the top-left (as images store rows).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> _texture, RectInt _region,
                                          float _pixelsPerUnit, Vector2 _pivot);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    RectInt Region() const { return m_region; }
    Vector2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size in world units.
    Vector2 Size() const;
    // The region in local units around the pivot.
    Rect LocalBounds() const;
    // What of the region the texture keeps (TextureOptions::trim), in the same pixels as
    // Region(); the whole region unless trimmed. Drawing covers only this part: the rest is
    // wholly transparent.
    RectInt DrawnRegion() const;
    // That part in local units, where it lies inside LocalBounds().
    Rect DrawnBounds() const;
    // That part's texture coordinates in what the texture keeps.
    Rect DrawnUv() const;
    // The region's pixels (top row first) when the texture is readable, else an empty image.
    Image ReadablePixels() const;
    bool Readable() const { return m_texture && m_texture->Readable(); }

    Sprite(std::shared_ptr<Texture> _texture, RectInt _region, float _pixelsPerUnit,
           Vector2 _pivot);

  private:
    std::shared_ptr<Texture> m_texture;
    RectInt m_region;
    float m_pixelsPerUnit = 100.0f;
    Vector2 m_pivot{0.5f, 0.5f};
};

}  // namespace Engine::Render
