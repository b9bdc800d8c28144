/*
 * Recomputes a uniform scale in the late frame step and writes it to the child's node. References
 * left empty are filled at start from this node and its parent; while either is missing, nothing
 * is scaled.
 */
#include "ui/fit_in_parent.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Vesk {

float FitInParent::FitScale(Engine::Vector2 _parent, Engine::Vector2 _child, float _margin,
                            Range _range, float _current) {
    if (_parent.x <= 0.0f || _parent.y <= 0.0f)
        return _current;
    const float sx = _range.Clamp(_parent.x / (_child.x + 2.0f * _margin));
    const float sy = _range.Clamp(_parent.y / (_child.y + 2.0f * _margin));
    // The tighter axis decides: a 100 x 100 child without margin in a 200 x 100 parent gets min(2,
    // 1) = 1.
    return std::min(sx, sy);
}

void FitInParent::OnStart() {
    if (!child)
        child = GetNode().GetComponent<Engine::UI::RectTransform>();
    if (!parent) {
        if (Engine::Node* p = GetNode().Parent())
            parent = p->GetComponent<Engine::UI::RectTransform>();
    }
}

void FitInParent::OnLateFrame() {
    Engine::UI::RectTransform* p = parent.Get();
    Engine::UI::RectTransform* c = child.Get();
    if (!p || !c)
        return;
    Engine::Node& node = c->GetNode();
    const float s = FitScale(p->Size(), c->Size(), margin, scaleRange, node.LocalScale().x);
    node.SetLocalScale({s, s});
}

}  // namespace Vesk
