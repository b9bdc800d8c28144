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

}  // namespace Engine::UI
