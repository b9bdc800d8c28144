#pragma once

#include <string_view>

#include "framework/menus/menu.h"

namespace Menus {

// The success banner of a perfect haircut, shown for the length of its open and close.
class Perfect : public Vesk::Menu<Perfect> {
  public:
    static constexpr std::string_view kClassName = "Menus.Perfect";

    void ButtonSomething() {}

  protected:
    void OnLoadStarted() override {}
    // A banner: it closes as soon as it has opened.
    void OnLoadEnded() override;
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Perfect".
void RegisterPerfectScene();

}  // namespace Menus
