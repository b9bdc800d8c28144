#pragma once

namespace Menus {

// Registers the scene "Menu_SplashScreen": the logo screen with its "Load" and "Unload"
// animations.
void RegisterSplashScene();

}  // namespace Menus
