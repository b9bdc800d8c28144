#pragma once

#include <string_view>

#include "framework/menus/menu.h"

namespace Menus {

// An empty screen kept in the menu list: its hooks do nothing and the game never opens it.
class Ads : public Vesk::Menu<Ads> {
  public:
    static constexpr std::string_view kClassName = "Menus.Ads";

    void ButtonSomething() {}

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Ads".
void RegisterAdsScene();

}  // namespace Menus
