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
    return *RectOfNode(_node);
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

// The same for the components of one role (see ComponentRole), without a cast: a node
// without that role is passed over at once.
template <class T, class Visit>
void ForEachComponent(const Node& _node, uint8_t _role, Visit&& _visit) {
    if (!(_node.ComponentRoles() & _role))
        return;
    for (int i = 0; i < _node.ComponentCount(); ++i) {
        Component* c = _node.ComponentAt(i);
        if (!(c->Roles() & _role) || c->IsDestroying())
            continue;
        _visit(static_cast<T*>(c));
    }
}

}  // namespace Engine::UI
