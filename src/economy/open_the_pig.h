#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/menus/menu.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace Menus {

// The claim over the burst pig: the coins it held and the week's completed level, with the
// offer to multiply them by watching a rewarded video. It reports the multiplier (5 for a
// video watched to the end, else 1) once, and leaves its unloading to whoever opened it.
class OpenThePig : public Vesk::Menu<OpenThePig> {
  public:
    static constexpr std::string_view kClassName = "Menus.OpenThePig";
    static constexpr int kVideoMultiplier = 5;

    // Class-level: set by the caller just before the screen loads; taken out (and cleared)
    // by the first answer, so a second tap answers nothing.
    static void SetCallbackClose(std::function<void(int)> _callback);
    // The coins the claim shows; without one the level's coins show.
    static void SetAmount(int _coins);
    // The level the band names; without one, the stored level number shows.
    static void SetLevel(int _level);

    // Authored.
    Engine::Ref<Engine::UI::Text> moneyText;
    Engine::Ref<Engine::UI::Text> bandText;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> toHideExplosionCanvasGroup;

    void ButtonMultiplicator();
    void ButtonNoThank();
    bool Back() override {
        ButtonNoThank();
        return true;
    }
    void HideContainer(float _duration);
    bool Answered() const { return answered; }

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}

  private:
    bool answered = false;
};

// Registers the scene "Menu_OpenThePig".
void RegisterOpenThePigScene();

}  // namespace Menus
