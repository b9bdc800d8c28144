#pragma once

#include "engine/app/app.h"

namespace Games {
// The game's options, sub-commands, scenes and singletons, in their registration order.
Engine::AppHooks AppHooks();
// What every run does before its first scene: layers, singletons, the shared asset lists and
// the scenes. Tests that run the game scene call it too.
void PrepareGame();
// A fresh start inside the running program (after the player's data is erased): what the
// first start did, as the run's options ask, back at the splash whatever was previewed.
void StartAgain();
}  // namespace Games
