#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/menus/menu.h"

namespace Menus {

// The failure banner: a line for a lost customer, shown for the length of its open and close.
class Fail : public Vesk::Menu<Fail> {
  public:
    static constexpr std::string_view kClassName = "Menus.Fail";

    std::vector<std::string> failTexts;

    void ButtonSomething() {}

  protected:
    void OnLoadStarted() override {}
    // A banner: it closes as soon as it has opened.
    void OnLoadEnded() override;
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Fail".
void RegisterFailScene();

}  // namespace Menus
