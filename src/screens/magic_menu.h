#pragma once

#include <string_view>

#include "framework/menus/menu.h"

namespace Menus {

// The end-of-level panel: its continue button closes the screens of the level end and
// starts the next level.
class MagicMenu : public Vesk::Menu<MagicMenu> {
  public:
    static constexpr std::string_view kClassName = "Menus.MagicMenu";

    void ButtonContinue();

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_MagicMenu".
void RegisterMagicMenuScene();

}  // namespace Menus
