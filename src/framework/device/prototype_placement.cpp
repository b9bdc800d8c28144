/*
 * Builds a copy through the template's builder and lays it out like the template. The parent is
 * settled first, then the local placement, because those values are relative to the parent. A null
 * builder or a null result is passed on to the caller.
 */
#include "framework/device/prototype_placement.h"

#include "engine/ui/rect_transform.h"

namespace Vesk {

void CopyPlacement(const Engine::Node& _from, Engine::Node& _to) {
    _to.SetLocalPosition(_from.LocalPosition());
    _to.SetLocalRotation(_from.LocalRotation());
    _to.SetLocalScale(_from.LocalScale());
    const auto* from = _from.GetComponent<Engine::UI::RectTransform>();
    auto* to = _to.GetComponent<Engine::UI::RectTransform>();
    // Plain nodes stop here; the rectangle values need the component on both sides.
    if (!from || !to)
        return;
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetPivot(from->Pivot());
    to->SetSizeDelta(from->SizeDelta());
    // On a rectangle the layout pass places the node from its anchored position.
    to->SetAnchoredPosition(from->AnchoredPosition());
}

Engine::Node* BuildCopy(const PrototypeBuilder& _builder, const Engine::Node& _template) {
    if (!_builder)
        return nullptr;
    Engine::CreationBatch batch;
    Engine::Node* copy = _builder(_template.Parent());
    if (!copy)
        return nullptr;
    // The builder may have attached the node elsewhere or not at all.
    if (copy->Parent() != _template.Parent())
        copy->SetParent(_template.Parent(), false);
    CopyPlacement(_template, *copy);
    return copy;
}

}  // namespace Vesk
