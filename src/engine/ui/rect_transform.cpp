/*
 * Works out an element's rectangle from its anchors, pivot, position and size, and tracks what the
 * next layout pass must redo. The setters funnel into Set, which drops cached sizes and flags the
 * ancestors, so the pass can find its way down to the change. Apply then writes the pivot to the
 * node and tells its caller whether the children must follow. Sizes are pulled on demand through
 * the parent chain, so they can be read between passes.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/bounding_rect.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Engine::UI {

void RectTransform::Set(Vector2 _anchorMin, Vector2 _anchorMax, Vector2 _pivot, Vector2 _position,
                        Vector2 _sizeDelta) {
    // Pivot and position are left out because Size does not read them: changing them places the
    // node again but keeps the cached sizes.
    const bool sized =
        _anchorMin != m_anchorMin || _anchorMax != m_anchorMax || _sizeDelta != m_sizeDelta;
    const bool placed = sized || _pivot != m_pivot || _position != m_anchoredPosition;
    if (!placed)
        return;
    m_anchorMin = _anchorMin;
    m_anchorMax = _anchorMax;
    m_pivot = _pivot;
    m_anchoredPosition = _position;
    m_sizeDelta = _sizeDelta;
    if (sized)
        InvalidateSize();
    MarkDirty();
}

void RectTransform::SetAnchors(Vector2 _min, Vector2 _max) {
    Set(_min, _max, m_pivot, m_anchoredPosition, m_sizeDelta);
}

void RectTransform::SetPivot(Vector2 _v) {
    Set(m_anchorMin, m_anchorMax, _v, m_anchoredPosition, m_sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vector2 _v) {
    Set(m_anchorMin, m_anchorMax, m_pivot, _v, m_sizeDelta);
}

void RectTransform::SetSizeDelta(Vector2 _v) {
    Set(m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, _v);
}

void RectTransform::SetOffsetMin(Vector2 _offset) {
    // Keep the upper-right corner where it is.
    Vector2 sizeDelta = OffsetMax() - _offset;
    // With pivot 0.5, size 100 and position 0 the offsets are -50 and 50. A new lower offset of
    // -30 gives size 80 and position -30 + 40 = 10, so the upper one stays 10 + 40 = 50.
    Set(m_anchorMin, m_anchorMax, m_pivot, _offset + Scale(sizeDelta, m_pivot), sizeDelta);
}

void RectTransform::SetOffsetMax(Vector2 _offset) {
    Vector2 offsetMin = OffsetMin();
    Vector2 sizeDelta = _offset - offsetMin;
    Set(m_anchorMin, m_anchorMax, m_pivot, offsetMin + Scale(sizeDelta, m_pivot), sizeDelta);
}

// Each offset setter holds the opposite corner, so the second call keeps the first one's result.
// An inset of 10 in a parent 200 wide ends as sizeDelta -20 and width 180.
void RectTransform::Stretch(float _inset) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({_inset, _inset});
    SetOffsetMax({-_inset, -_inset});
}

void RectTransform::Place(Vector2 _anchor, Vector2 _size, Vector2 _position) {
    Set(_anchor, _anchor, _anchor, _position, _size);
}

void RectTransform::FlagPath(Node* _from) {
    // A node without a rectangle is stepped over, so the flags still reach the rectangles above
    // it.
    for (Node* n = _from; n; n = n->Parent()) {
        RectTransform* rt = RectOfNode(*n);
        if (!rt)
            continue;
        if (rt->m_subtreeDirty)
            return;  // and so is everything above it
        rt->m_subtreeDirty = true;
    }
}

void RectTransform::MarkDirty() {
    m_dirty = true;
    Node* parent = GetNode().Parent();
    RectTransform* parentRect = parent ? RectOfNode(*parent) : nullptr;
    // The parent is placing its children now: the pass comes here next anyway.
    if (parentRect && parentRect->m_arranging)
        return;
    if (parentRect && (parent->ComponentRoles() & kRoleLayoutGroup))
        parentRect->m_groupDirty = true;
    FlagPath(parent);
}

// Computing a child's size validates the parent's first, so an invalid size has no valid ones
// depending on it and the descent can stop early.
void RectTransform::InvalidateSize() {
    if (!m_sizeValid)
        return;  // and so are the sizes below
    m_sizeValid = false;
    InvalidateChildSizes();
}

void RectTransform::InvalidateChildSizes() {
    const Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (RectTransform* child = RectOfNode(*node.Child(i)))
            child->InvalidateSize();
    }
}

void RectTransform::OnNodeChanged(NodeChange _change) {
    switch (_change) {
        case NodeChange::Attached:
            // Children sized before this node had a rectangle measured against none.
            InvalidateChildSizes();
            MarkDirty();
            break;
        case NodeChange::Moved: {
            Vector3 p = GetNode().LocalPosition();
            if (m_applied && p.x == m_lastApplied.x && p.y == m_lastApplied.y)
                return;  // where the layout put it
            MarkDirty();
            break;
        }
        case NodeChange::Reparented:
            InvalidateSize();
            MarkDirty();
            break;
        case NodeChange::ChildrenChanged:
            RequestArrange();
            break;
    }
}

void RectTransform::RequestArrange() {
    m_groupDirty = true;
    // A flag already set here means the ancestors carry it too. m_dirty is left alone, because
    // only the children are arranged, not this rectangle.
    if (!m_subtreeDirty) {
        m_subtreeDirty = true;
        FlagPath(GetNode().Parent());
    }
}

void RectTransform::OnDestroy() {
    // The children now measure against no parent rectangle.
    InvalidateChildSizes();
}

bool RectTransform::TakeRectChange() {
    // The pivot counts as well as the size: going from 0.5 to 0 on a width of 100 shifts x from
    // -50 to 0, and the children's anchors are measured from there.
    Rect local = LocalRect();
    bool changed = !m_rectKnown || local != m_lastRect;
    m_rectKnown = true;
    m_lastRect = local;
    return changed;
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    if (!parent)
        return {};
    if (const RectTransform* rt = RectOfNode(*parent))
        return rt->LocalRect();
    // Against this empty rectangle the anchors span nothing, so the size is sizeDelta alone.
    return {};
}

Vector2 RectTransform::Size() const {
    if (!m_sizeValid) {
        Rect p = ParentRect();
        m_size = Scale(m_anchorMax - m_anchorMin, {p.width, p.height}) + m_sizeDelta;
        m_sizeValid = true;
    }
    return m_size;
}

Rect RectTransform::LocalRect() const {
    Vector2 size = Size();
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotInParent() const {
    Rect p = ParentRect();
    Vector2 origin{p.x, p.y};
    Vector2 parentSize{p.width, p.height};
    Vector2 lo = origin + Scale(m_anchorMin, parentSize);
    Vector2 hi = origin + Scale(m_anchorMax, parentSize);
    // The pivot also picks the point between the anchors. With anchors 0 and 1 over a parent from
    // -100 to 100, pivot 0.25 gives -50.
    Vector2 reference = lo + Scale(hi - lo, m_pivot);
    return reference + m_anchoredPosition;
}

void RectTransform::SetRectInParent(const Rect& _rect) {
    Rect p = ParentRect();
    Vector2 parentSize{p.width, p.height};
    Vector2 origin{p.x, p.y};
    Vector2 lo = origin + Scale(m_anchorMin, parentSize);
    Vector2 hi = origin + Scale(m_anchorMax, parentSize);
    Vector2 size{_rect.width, _rect.height};
    Vector2 sizeDelta = size - (hi - lo);
    Vector2 pivotPoint = Vector2{_rect.x, _rect.y} + Scale(size, m_pivot);
    // Solves Size and PivotInParent backwards. For a parent from -100 to 100, anchors and pivot
    // 0.5, and a rectangle at x -100 of width 80, sizeDelta is 80 and the position is -60.
    Set(m_anchorMin, m_anchorMax, m_pivot, pivotPoint - (lo + Scale(hi - lo, m_pivot)), sizeDelta);
}

bool RectTransform::Apply() {
    Node& node = GetNode();
    Vector3 current = node.LocalPosition();
    // Someone moved the node since the last pass: keep that move.
    if (m_applied && (current.x != m_lastApplied.x || current.y != m_lastApplied.y)) {
        // A node placed at 10 and found at 25 adds 15 here. This must precede PivotInParent, or
        // the write below would undo the move.
        m_anchoredPosition += Vector2{current.x - m_lastApplied.x, current.y - m_lastApplied.y};
    }
    Vector2 pivot = PivotInParent();
    // Known before the node moves, so the move is not taken for someone else's.
    m_lastApplied = pivot;
    m_applied = true;
    if (current.x != pivot.x || current.y != pivot.y) {
        node.SetLocalPosition({pivot.x, pivot.y, current.z});
    }
    // Cleared before the event is raised, so a listener that changes this rectangle sets it again
    // instead of losing the request.
    m_dirty = false;
    Vector2 size = Size();
    if (!m_sized || size != m_lastSize) {
        m_sized = true;
        m_lastSize = size;
        onSizeChanged.Invoke(size);
    }
    // Measured after the listeners ran, so a size they set is part of the answer.
    return TakeRectChange();
}

Vector2 RectTransform::ScreenToLocal(Vector2 _screen) const {
    Vector2 world{_screen.x, Canvas::ScreenSize().y - _screen.y};
    return GetNode().InverseTransformPoint(world);
}

Vector2 RectTransform::LocalToScreen(Vector2 _local) const {
    Vector2 world = GetNode().TransformPoint(_local);
    return {world.x, Canvas::ScreenSize().y - world.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 _screen) const {
    return LocalRect().Contains(ScreenToLocal(_screen));
}

Rect RectTransform::ScreenBounds() const {
    Rect r = LocalRect();
    // All four corners are needed because the node may be rotated, and then two opposite ones
    // would not span the box.
    const Vector2 corners[4] = {LocalToScreen({r.x, r.y}), LocalToScreen({r.XMax(), r.y}),
                                LocalToScreen({r.XMax(), r.YMax()}),
                                LocalToScreen({r.x, r.YMax()})};
    return BoundingRect(corners);
}

}  // namespace Engine::UI
