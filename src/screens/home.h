#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "framework/menus/menu.h"

namespace Menus {

// The overlay between levels: settings, the shop buttons and a tutorial hand other screens
// can point with. Its class-level operations do nothing while the screen is not loaded.
class Home : public Vesk::Menu<Home> {
  public:
    static constexpr std::string_view kClassName = "Menus.Home";

    // Shows the tutorial hand at a point of the screen.
    static void ShowTutorial(Engine::Vector3 _position);
    static void HideTutorial();

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Home".
void RegisterHomeScene();

}  // namespace Menus
