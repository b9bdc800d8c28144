#pragma once

namespace Menus {

// Registers the scene "Menu_Vignette": the warning overlay over the whole screen, under every
// other screen, letting every tap through to the game.
void RegisterVignetteScene();

}  // namespace Menus
