#pragma once

#include <string_view>

#include "framework/menus/menu.h"

namespace Menus {

// The VIP presentation: bands wipe across the screen and camera flashes go off around the
// centre while a VIP customer arrives. (The saved record of the same name is Saves::Vip.)
class Vip : public Vesk::Menu<Vip> {
  public:
    static constexpr std::string_view kClassName = "Menus.Vip";

    void ButtonSomething() {}

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Vip".
void RegisterVipScene();

}  // namespace Menus
