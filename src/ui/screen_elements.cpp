/*
 * Creates and dresses interface nodes for the screen builders. Centred and Raised make new nodes,
 * while Paint, Picture, Label and FadeGroup add a component to a node the caller already has and
 * return it for further settings. Paint and Picture each add a fresh Image, without looking for
 * one already on the node.
 */
#include "ui/screen_elements.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_node.h"

namespace Vesk::ScreenElements {

Engine::Node* Centred(const std::string& _name, Engine::Node* _parent, float _y,
                      Engine::Vector2 _size) {
    return Centred(_name, _parent, Engine::Vector2{0.0f, _y}, _size);
}

Engine::Node* Centred(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                      Engine::Vector2 _size) {
    Engine::Node* n = Engine::UI::CreateUiNode(_name, _parent);
    auto& rt = Engine::UI::RectOf(*n);
    // Both anchors meet at the parent's middle, so the size delta is the element's whole size and
    // does not follow the parent's, and the position counts from the parent's centre.
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(_size);
    rt.SetAnchoredPosition(_centre);
    return n;
}

Engine::UI::Image* Raised(Engine::Node* _parent, Engine::Color _face, Engine::Color _edge,
                          float _radius, float _depth) {
    Engine::Node* edge = Engine::UI::CreateUiNode("Edge", _parent);
    Engine::UI::RectOf(*edge).Stretch();
    // The edge is as large as the face but moved down, so its bottom reaches _depth beyond the
    // parent's: at the default 16, the lowest 16 units lie outside the parent and need free room
    // there.
    Engine::UI::RectOf(*edge).SetAnchoredPosition({0.0f, -_depth});
    Paint(edge, _edge, _radius);
    Engine::Node* face = Engine::UI::CreateUiNode("Face", _parent);
    Engine::UI::RectOf(*face).Stretch();
    return Paint(face, _face, _radius);
}

Engine::UI::Image* Picture(Engine::Node* _node, const std::string& _art) {
    auto* image = _node->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Render::Textures::LoadSprite(_art));
    image->SetPreserveAspect(true);
    image->SetTapTarget(false);
    return image;
}

Engine::UI::CanvasGroup* FadeGroup(Engine::Node* _node) {
    auto* group = _node->AddComponent<Engine::UI::CanvasGroup>();
    group->SetBlocksTaps(false);
    return group;
}

Engine::UI::Image* Paint(Engine::Node* _node, Engine::Color _color, float _cornerRadius,
                         bool _catchesTaps) {
    auto* image = _node->AddComponent<Engine::UI::Image>();
    image->SetColor(_color);
    image->SetCornerRadius(_cornerRadius);
    image->SetTapTarget(_catchesTaps);
    return image;
}

Engine::UI::Text* Label(Engine::Node* _node, const std::string& _text, float _size,
                        Engine::Color _color, Engine::Render::FontFace _face, float _outline) {
    auto* text = _node->AddComponent<Engine::UI::Text>();
    text->SetText(_text);
    text->fontSize = _size;
    text->SetColor(_color);
    text->face = _face;
    text->outline = _outline;
    text->SetTapTarget(false);
    return text;
}

void SetScale(const Engine::Ref<Engine::Node>& _node, float _scale) {
    if (Engine::Node* n = _node.Get())
        n->SetLocalScale({_scale, _scale});
}

}  // namespace Vesk::ScreenElements
