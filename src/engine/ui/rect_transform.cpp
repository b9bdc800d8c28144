#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Engine::UI {

void RectTransform::SetOffsetMin(Vector2 _offset) {
    // Keep the upper-right corner where it is.
    Vector2 offsetMax = OffsetMax();
    m_sizeDelta = offsetMax - _offset;
    m_anchoredPosition = _offset + Scale(m_sizeDelta, m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 _offset) {
    Vector2 offsetMin = OffsetMin();
    m_sizeDelta = _offset - offsetMin;
    m_anchoredPosition = offsetMin + Scale(m_sizeDelta, m_pivot);
}

void RectTransform::Stretch(float _inset) {
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    SetOffsetMin({_inset, _inset});
    SetOffsetMax({-_inset, -_inset});
}

void RectTransform::Place(Vector2 _anchor, Vector2 _size, Vector2 _position) {
    m_anchorMin = m_anchorMax = m_pivot = _anchor;
    m_sizeDelta = _size;
    m_anchoredPosition = _position;
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    if (!parent)
        return {};
    if (const RectTransform* rt = parent->GetComponent<RectTransform>())
        return rt->LocalRect();
    return {};
}

Vector2 RectTransform::Size() const {
    Rect p = ParentRect();
    Vector2 span = Scale(m_anchorMax - m_anchorMin, {p.width, p.height});
    return span + m_sizeDelta;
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
    m_sizeDelta = size - (hi - lo);
    Vector2 pivotPoint = Vector2{_rect.x, _rect.y} + Scale(size, m_pivot);
    m_anchoredPosition = pivotPoint - (lo + Scale(hi - lo, m_pivot));
}

void RectTransform::Apply() {
    Node& node = GetNode();
    Vector3 current = node.LocalPosition();
    // Someone moved the node since the last pass: keep that move.
    if (m_applied && (current.x != m_lastApplied.x || current.y != m_lastApplied.y)) {
        m_anchoredPosition += Vector2{current.x - m_lastApplied.x, current.y - m_lastApplied.y};
    }
    Vector2 pivot = PivotInParent();
    if (current.x != pivot.x || current.y != pivot.y) {
        node.SetLocalPosition({pivot.x, pivot.y, current.z});
    }
    m_lastApplied = pivot;
    m_applied = true;
    Vector2 size = Size();
    if (!m_sized || size != m_lastSize) {
        m_sized = true;
        m_lastSize = size;
        onSizeChanged.Invoke(size);
    }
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
    Vector2 corners[4] = {LocalToScreen({r.x, r.y}), LocalToScreen({r.XMax(), r.y}),
                          LocalToScreen({r.XMax(), r.YMax()}), LocalToScreen({r.x, r.YMax()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Engine::UI
