#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

// A new interface element: a node with a rectangle.
inline Node* CreateUiNode(std::string _name, Node* _parent) {
    Node* node = Node::Create(std::move(_name), _parent);
    node->AddComponent<RectTransform>();
    return node;
}

inline RectTransform& RectOf(Node& _node) {
    return *_node.GetComponent<RectTransform>();
}

// Calls _visit with each live component of type T on the node, without building a list (the
// layout, drawing and tap passes run this for every node, every frame).
template <class T, class Visit>
void ForEachComponent(const Node& _node, Visit&& _visit) {
    for (int i = 0; i < _node.ComponentCount(); ++i) {
        Component* c = _node.ComponentAt(i);
        if (c->IsDestroying())
            continue;
        if (T* t = dynamic_cast<T*>(c))
            _visit(t);
    }
}

}  // namespace Engine::UI
