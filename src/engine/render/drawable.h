#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine::Render {

class Camera;

// How a drawable meets the sprite masks (see mask.h).
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// What a drawable needs to put itself on screen.
struct DrawContext {
    const Camera* camera = nullptr;
    Transform2D worldToScreen;  // world units to frame pixels (lower-left origin)
    Vector2 screenSize;
    Rect viewRect;  // visible world rectangle, for culling
    float pixelsPerUnit = 1.0f;
};

// Base of everything the world pass draws (sprites, particles, trails). Drawables are sorted
// by sorting layer, then order in layer, then depth (further first), then tree order, and the
// main camera draws those whose node layer it sees. A subclass that overrides OnEnable /
// OnDisable calls these first.
class Drawable : public Component {
  public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // Draws through Render::Draw with the context's transform.
    virtual void Submit(const DrawContext& _context) = 0;
    // World-space bounds for culling; an empty rectangle means "always draw".
    virtual Rect WorldBounds() const { return {}; }

    // Every enabled drawable the camera sees, in drawing order.
    static std::vector<Drawable*> Visible(const Camera& _camera, const Rect& _viewRect);
    // The same into _out (cleared first), which keeps its room from frame to frame.
    static void Visible(const Camera& _camera, const Rect& _viewRect, std::vector<Drawable*>& _out);
    static bool DrawsBefore(const Drawable* _a, const Drawable* _b);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Named sorting layers in drawing order: "Default" is 0; names registered later draw above.
namespace SortingLayers {
int Id(const std::string& _name);  // registers an unknown name at the top
}

}  // namespace Engine::Render
