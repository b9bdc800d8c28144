#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/menus/menu.h"

namespace Engine {
class Node;
namespace UI {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Vesk {
class ButtonOnOff;
class UiTrail;
class VerticalLayoutDropdown;
}  // namespace Vesk

namespace Menus {

// The overlay between levels: settings, the shop buttons and a tutorial hand other screens
// can point with. Its class-level operations do nothing while the screen is not loaded.
class Home : public Vesk::Menu<Home> {
  public:
    static constexpr std::string_view kClassName = "Menus.Home";

    Engine::Ref<Vesk::VerticalLayoutDropdown> dropdownSettings;
    Engine::Ref<Vesk::ButtonOnOff> buttonSound;
    Engine::Ref<Vesk::ButtonOnOff> buttonVibrator;
    std::vector<Engine::Ref<Engine::Node>> shopButtons;
    Engine::Ref<Engine::Node> gdprButton;
    Engine::Ref<Engine::Node> gdprMaskNode;
    Engine::Ref<Engine::Node> tutorialNode;
    Engine::Ref<Engine::UI::CanvasGroup> tutorialCanvasGroup;
    Engine::Ref<Engine::UI::RectTransform> tutorialTransform;
    Engine::Ref<Vesk::UiTrail> tutorialUiTrail;
    Engine::Ref<Engine::UI::RectTransform> notificationTransform;
    Engine::Ref<Engine::UI::CanvasGroup> notificationCanvasGroup;
    // The records panel the leaderboard button opens, and its lines.
    Engine::Ref<Engine::Node> recordsPanel;
    Engine::Ref<Engine::UI::Text> recordsText;

    // Shows the tutorial hand at a point of the screen (screen pixels, y up).
    static void ShowTutorial(Engine::Vector3 _position);
    static void HideTutorial();

    void ButtonSettings();
    void ButtonSwitchSound();
    void ButtonSwitchVibrator();
    void ButtonShopCutter();
    void ButtonShopVip();
    void ButtonGDPR();
    // Opens the player's records; ButtonCloseRecords closes them.
    void ButtonLeaderboard();
    void ButtonCloseRecords();
    // Back closes the records panel while it is open; the home screen itself has no close.
    bool Back() override;

    // The records panel's lines for the player's records.
    static std::string RecordsLines();

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override;
    // A game left from the home screen keeps a switch changed on this visit.
    void OnDestroy() override;

  private:
    // A switch's picture flips at the tap the gate lets through, its flag after the wait.
    void Switch(Vesk::ButtonOnOff* _button, bool _sound);
    void SaveSettings();
    bool m_settingsChanged = false;
    Engine::Tween m_badge;
    Engine::Tween m_tutorial;
};

// Registers the scene "Menu_Home".
void RegisterHomeScene();

}  // namespace Menus
