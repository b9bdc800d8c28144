#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine::UI {

class RectTransform;
class UiPainter;

// Something an interface element draws in its rectangle. A graphic is also what taps land
// on: the topmost tap target under a finger receives it.
class Graphic : public Component {
  public:
    Graphic() : Component(kRoleGraphic) {}

    Color GetColor() const { return m_color; }
    void SetColor(Color _color) { m_color = _color; }
    // A second colour multiplied in, for widgets that tint their graphic (pressed, disabled).
    Color Tint() const { return m_tint; }
    void SetTint(Color _tint) { m_tint = _tint; }
    bool TapTarget() const { return m_tapTarget; }
    void SetTapTarget(bool _tapTarget) { m_tapTarget = _tapTarget; }

    // Colour times tint, with the opacity of the enclosing groups.
    Color DrawColor() const;
    RectTransform* GetRectTransform() const;

    // Draws into the painter; a bare graphic draws nothing but still takes taps.
    virtual void Draw(UiPainter&) const {}

  protected:
    void OnCreate() override;

  private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_tapTarget = true;
};

}  // namespace Engine::UI
