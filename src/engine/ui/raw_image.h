#pragma once

#include <memory>

#include "engine/render/draw.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

// A texture (a photo, a render target) shown through a window of texture coordinates.
class RawImage : public Graphic {
  public:
    const std::shared_ptr<Render::Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Render::Texture> _texture) { m_texture = std::move(_texture); }
    // x, y = top-left corner, in texture coordinates 0..1.
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect _uv) { m_uvRect = _uv; }

    void Draw(UiPainter& _painter) const override;

  private:
    std::shared_ptr<Render::Texture> m_texture;
    Rect m_uvRect = Render::kFullUv;
};

}  // namespace Engine::UI
