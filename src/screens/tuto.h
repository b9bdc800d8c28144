#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "framework/menus/menu.h"

namespace Games {
class Character;
}

namespace Menus {

// The tutorial overlay: a finger with a fading trail shows a tutorial customer's cut. Its
// class-level operations do nothing while the screen is not loaded.
class Tuto : public Vesk::Menu<Tuto> {
  public:
    static constexpr std::string_view kClassName = "Menus.Tuto";

    // Remembers the customer whose demonstration the screen plays.
    static void SetCharacter(Games::Character* _character);
    // Starts closing the screen, once.
    static void HideTuto();
    // Erases the finger's trail on the next frame.
    void ClearTrail() { clearTrail = true; }

    Engine::Ref<Games::Character> character;
    bool hidden = false;
    bool clearTrail = false;

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Tuto".
void RegisterTutoScene();

}  // namespace Menus
