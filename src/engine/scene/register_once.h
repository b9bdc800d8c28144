#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene.h"

namespace Engine::SceneManager {

// Registers _builder as _name unless a scene of that name is registered already, whose
// builder then stays: screens may be registered again by each caller that needs them.
inline void RegisterOnce(std::string_view _name, SceneBuilder _builder) {
    const std::string name(_name);
    if (!IsRegistered(name))
        Register(name, std::move(_builder));
}

}  // namespace Engine::SceneManager
