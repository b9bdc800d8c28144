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
    Canvas() : Component(kRoleCanvas) {}

    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    // Pixels per canvas unit for a screen of this size.
    static float ScaleFor(Vector2 _screenPixels);

    // The screen the interface is laid out on, in pixels: the frame's size (which follows
    // window resizes), unless a test set one.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 _pixels);

    // Enabled canvases on active nodes, in drawing order (sorting order, then tree order).
    static std::vector<Canvas*> All();
    // The same, into a list that lives on the caller's stack (no heap for the usual few).
    struct Ordered {
        static constexpr int kInline = 16;
        Canvas* inlineItems[kInline];
        std::vector<Canvas*> more;
        int count = 0;
        Canvas*& At(int _i) { return _i < kInline ? inlineItems[_i] : more[_i - kInline]; }
        Canvas* operator[](int _i) const {
            return _i < kInline ? inlineItems[_i] : more[_i - kInline];
        }
    };
    static void CollectOrdered(Ordered& _out);
    // Lays out every canvas where something changed (until nothing does, a few rounds at most).
    static void LayoutAll();

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int _order) { m_sortingOrder = _order; }
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vector2 Size() const;
    RectTransform& GetRectTransform() const;

    // Sizes the canvas to the screen, then places the elements of its tree that changed,
    // top-down; layout groups arrange their children before the children are placed.
    void Layout();
    // Whether the next Layout() has anything to do.
    bool NeedsLayout() const;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static void LayoutBranch(Node& _node, RectTransform& _rect);
    static void LayoutChild(Node& _child);
    int m_sortingOrder = 0;
};

}  // namespace Engine::UI
