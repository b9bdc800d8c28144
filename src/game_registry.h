#pragma once

#include "engine/app/app.h"

namespace Games {
// The game's options, sub-commands, scenes and singletons, in their registration order.
Engine::AppHooks AppHooks();
}  // namespace Games
