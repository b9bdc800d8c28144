#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

// The rectangle of an interface element inside its parent's rectangle.
//
// Units are canvas units (the 1080 x 1920 reference), y up. The anchors are fractions of the
// parent's rectangle; the pivot is a fraction of this rectangle. The element's size is the
// anchors' span of the parent plus sizeDelta, and anchoredPosition places the pivot relative
// to the anchors' reference point. The node's local position is kept on the pivot, so the
// node's own rotation and scale turn and grow the element about its pivot.
//
// Moving the node directly (a tween of its local position) is honoured: the next layout pass
// folds the move into anchoredPosition.
class RectTransform : public Component {
  public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vector2 _v) { m_anchorMin = _v; }
    void SetAnchorMax(Vector2 _v) { m_anchorMax = _v; }
    void SetAnchors(Vector2 _min, Vector2 _max) {
        m_anchorMin = _min;
        m_anchorMax = _max;
    }
    void SetPivot(Vector2 _v) { m_pivot = _v; }
    void SetAnchoredPosition(Vector2 _v) { m_anchoredPosition = _v; }
    void SetSizeDelta(Vector2 _v) { m_sizeDelta = _v; }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const { return m_anchoredPosition - Scale(m_sizeDelta, m_pivot); }
    Vector2 OffsetMax() const {
        return m_anchoredPosition + Scale(m_sizeDelta, Vector2{1, 1} - m_pivot);
    }
    void SetOffsetMin(Vector2 _offset);
    void SetOffsetMax(Vector2 _offset);

    // Fills the parent: anchors at its corners, offsets zero.
    void Stretch(float _inset = 0.0f);
    // Anchors and pivot at one point of the parent (0..1 each), with this size and position.
    void Place(Vector2 _anchor, Vector2 _size, Vector2 _position = {});

    // The parent's rectangle in the parent's local space (zero when there is none).
    Rect ParentRect() const;
    // The size this element gets from its parent.
    Vector2 Size() const;
    // This rectangle in its own local space (the pivot is the origin).
    Rect LocalRect() const;
    // Where the pivot sits in the parent's local space.
    Vector2 PivotInParent() const;
    // Sets size and position so that the rectangle covers _rect of the parent's local space,
    // keeping anchors and pivot (layout groups place their children with it).
    void SetRectInParent(const Rect& _rect);

    // Writes the pivot position to the node (the layout pass calls it top-down), and raises
    // onSizeChanged on the first pass and whenever the size differs from the previous pass.
    void Apply();
    UiEvent<Vector2> onSizeChanged;

    // Screen pixels (y down, origin top-left) to this element's local space and back.
    Vector2 ScreenToLocal(Vector2 _screen) const;
    Vector2 LocalToScreen(Vector2 _local) const;
    bool ContainsScreenPoint(Vector2 _screen) const;
    // The screen-space bounding box (y down) of this rectangle.
    Rect ScreenBounds() const;

    static constexpr Vector2 Scale(Vector2 _a, Vector2 _b) { return {_a.x * _b.x, _a.y * _b.y}; }

  private:
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    bool m_applied = false;
    Vector2 m_lastApplied;
    bool m_sized = false;
    Vector2 m_lastSize;
};

}  // namespace Engine::UI
