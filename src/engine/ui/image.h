#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_geometry.h"

namespace Engine::UI {

// A sprite (or a plain colour without one) stretched over the element's rectangle. It can
// show only part of itself (fill amount, horizontal, vertical or radial) and can round its
// corners, drawn procedurally, for panels and buttons.
class Image : public Graphic {
  public:
    using FillMethod = UiGeometry::FillMethod;

    const std::shared_ptr<Render::Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Render::Sprite> _sprite) { m_sprite = std::move(_sprite); }

    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod _method) { m_fillMethod = _method; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float _amount) { m_fillAmount = Clamp01(_amount); }
    // Horizontal fills from the right, vertical from the top, radial anticlockwise.
    bool FillFromEnd() const { return m_fillFromEnd; }
    void SetFillFromEnd(bool _fromEnd) { m_fillFromEnd = _fromEnd; }

    // Canvas units; 0 draws square corners.
    float CornerRadius() const { return m_cornerRadius; }
    void SetCornerRadius(float _radius) { m_cornerRadius = _radius; }
    // Keeps the sprite's proportions inside the rectangle instead of stretching it.
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool _preserve) { m_preserveAspect = _preserve; }

    // The rectangle the sprite covers, in local space.
    Rect DrawRect() const;
    void Draw(UiPainter& _painter) const override;

  private:
    // The shape last drawn, kept until the rectangle, the corners or the fill change.
    struct ShapeKey {
        Rect rect;
        float radius = -1.0f;
        FillMethod method = FillMethod::None;
        float amount = -1.0f;
        bool fromEnd = false;
        bool operator==(const ShapeKey&) const = default;
    };

    std::shared_ptr<Render::Sprite> m_sprite;
    mutable ShapeKey m_shapeKey;
    mutable std::vector<Vector2> m_triangles;
    FillMethod m_fillMethod = FillMethod::None;
    float m_fillAmount = 1.0f;
    bool m_fillFromEnd = false;
    float m_cornerRadius = 0.0f;
    bool m_preserveAspect = false;
};

}  // namespace Engine::UI
