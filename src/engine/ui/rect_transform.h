#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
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
//
// Layout is incremental: a rectangle is placed again only when it changed, its parent's
// rectangle changed or its parent's layout group arranges it; untouched branches of the tree
// cost nothing. Its size is kept between changes, so asking for it never walks to the root.
class RectTransform : public Component {
  public:
    RectTransform() : Component(kRoleRect) {}

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vector2 _v) { SetAnchors(_v, m_anchorMax); }
    void SetAnchorMax(Vector2 _v) { SetAnchors(m_anchorMin, _v); }
    void SetAnchors(Vector2 _min, Vector2 _max);
    void SetPivot(Vector2 _v);
    void SetAnchoredPosition(Vector2 _v);
    void SetSizeDelta(Vector2 _v);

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
    // Returns whether the rectangle (size or pivot) differs from the previous pass, which
    // places the children again.
    bool Apply();
    UiEvent<Vector2> onSizeChanged;

    // Screen pixels (y down, origin top-left) to this element's local space and back.
    Vector2 ScreenToLocal(Vector2 _screen) const;
    Vector2 LocalToScreen(Vector2 _local) const;
    bool ContainsScreenPoint(Vector2 _screen) const;
    // The screen-space bounding box (y down) of this rectangle.
    Rect ScreenBounds() const;

    static constexpr Vector2 Scale(Vector2 _a, Vector2 _b) { return {_a.x * _b.x, _a.y * _b.y}; }

  protected:
    void OnNodeChanged(NodeChange _change) override;
    void OnDestroy() override;

  private:
    friend class Canvas;
    friend class LayoutGroup;
    // The layout group on this node arranges its children in the next pass.
    void RequestArrange();
    // Anchors, pivot, size and position at once; marks what changed.
    void Set(Vector2 _anchorMin, Vector2 _anchorMax, Vector2 _pivot, Vector2 _position,
             Vector2 _sizeDelta);
    // To be placed by the next pass: flags the way down to it from its canvas and tells the
    // parent's layout group (unless that group is arranging right now).
    void MarkDirty();
    // Flags every rectangle above _from so the pass walks down to it.
    static void FlagPath(Node* _from);
    // The cached size of this rectangle and of those below it that follow it.
    void InvalidateSize();
    void InvalidateChildSizes();
    // The canvas's own rectangle is not placed; whether it changed since the last pass.
    bool TakeRectChange();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    bool m_applied = false;
    Vector2 m_lastApplied;
    bool m_sized = false;
    Vector2 m_lastSize;
    mutable bool m_sizeValid = false;
    mutable Vector2 m_size;
    bool m_rectKnown = false;
    Rect m_lastRect;
    bool m_dirty = false;         // to be placed
    bool m_subtreeDirty = false;  // something below is to be placed or arranged
    bool m_groupDirty = false;    // the layout group on this node arranges its children again
    bool m_arranging = false;     // that group is placing the children now
};

// The rectangle of a node (nullptr when it has none), found without a search.
inline RectTransform* RectOfNode(const Node& _node) {
    // Only a RectTransform takes kRoleRect, so the cast is exact.
    return static_cast<RectTransform*>(_node.RectComponent());
}

}  // namespace Engine::UI
