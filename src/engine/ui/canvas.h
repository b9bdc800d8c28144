#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace Engine::UI {

class RectTransform;

// The root of a screen-space interface. Its tree is laid out in canvas units scaled from the
// 1080 x 1920 reference: on a portrait screen the width matches the reference, on a landscape
// screen the height does, so 1 unit is ScaleFactor() pixels. The canvas node carries that
// scale, so an element's world transform maps its local space to screen pixels (y up).
class Canvas : public Component {
  public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    // Pixels per canvas unit for a screen of this size.
    static float ScaleFor(Vector2 _screenPixels);

    // The screen the interface is laid out on, in pixels: the frame's size (which follows
    // window resizes), unless a test set one.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 _pixels);

    // Enabled canvases on active nodes, in drawing order (sorting order, then tree order).
    static std::vector<Canvas*> All();
    // The same into _out (cleared first), which keeps its room.
    static void All(std::vector<Canvas*>& _out);
    // Lays out every canvas.
    static void LayoutAll();

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int _order) { m_sortingOrder = _order; }
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vector2 Size() const;
    RectTransform& GetRectTransform() const;

    // Sizes the canvas to the screen, then places every element of its tree top-down; layout
    // groups arrange their children before the children are placed.
    void Layout();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void LayoutNode(Node& _node);
    int m_sortingOrder = 0;
};

}  // namespace Engine::UI
