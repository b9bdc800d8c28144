#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace Vesk {

// Builds a fresh copy of a template node: how to make one is the template's builder, since
// components are never cloned.
using PrototypeBuilder = std::function<Engine::Node*(Engine::Node* _parent)>;

// Builds a copy under the template's parent (inside one creation batch) and gives it the
// template's local position, rotation and scale, and for an interface rectangle its anchors,
// pivot, position and size. Null when there is no builder or it built nothing.
Engine::Node* BuildCopy(const PrototypeBuilder& _builder, const Engine::Node& _template);

// The placement part of BuildCopy.
void CopyPlacement(const Engine::Node& _from, Engine::Node& _to);

}  // namespace Vesk
