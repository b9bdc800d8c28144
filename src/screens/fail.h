#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/menus/menu.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

namespace Menus {

// The failure banner: a line for a lost customer, shown for the length of its open and close.
class Fail : public Vesk::Menu<Fail> {
  public:
    static constexpr std::string_view kClassName = "Menus.Fail";

    // Authored.
    std::vector<std::string> failTexts;
    // The line and its drop shadow: both always show the same text.
    Engine::Ref<Engine::UI::Text> failText;
    Engine::Ref<Engine::UI::Text> failTextLine;

    void ButtonSomething() {}

  protected:
    // Picks the line.
    void OnLoadStarted() override;
    // A banner: it closes as soon as it has opened.
    void OnLoadEnded() override;
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Fail".
void RegisterFailScene();

}  // namespace Menus
