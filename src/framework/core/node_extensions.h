#pragma once

#include "engine/scene/node.h"

namespace Vesk {

namespace NodeExtensions {
// Sets the node's layer and, when _recursively, every descendant's, depth first.
inline void SetLayer(Engine::Node& _node, int _layer, bool _recursively) {
    _node.SetLayer(_layer);
    if (!_recursively)
        return;
    for (int i = 0; i < _node.ChildCount(); ++i)
        SetLayer(*_node.Child(i), _layer, true);
}

// The node's T, added first when it has none.
template <class T>
T* GetOrAddComponent(Engine::Node& _node) {
    if (T* existing = _node.GetComponent<T>())
        return existing;
    return _node.AddComponent<T>();
}
}  // namespace NodeExtensions

}  // namespace Vesk
