#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace Menus {

// Registers _scene as one full-screen canvas carrying menu T and nothing else: a screen the
// game can open, wait on and close before its content is laid out.
template <class T>
void RegisterEmptyScreen(std::string_view _scene, int _sortingOrder) {
    Engine::SceneManager::RegisterOnce(_scene, [_sortingOrder](Engine::Scene&) {
        std::string_view type = T::kClassName;
        Engine::Node* root = Engine::Node::Create(std::string(type.substr(type.rfind('.') + 1)));
        root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(_sortingOrder);
        root->AddComponent<T>();
    });
}

}  // namespace Menus
