#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/menus/menu.h"

namespace Engine {
class Node;
namespace UI {
class Canvas;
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

    uint8_t Steps() const override { return Engine::kStepFrame; }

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
    // The confirmation the "Erase my data" entry of the drop-down asks for.
    Engine::Ref<Engine::Node> erasePanel;
    // The screen's canvas: at sortingOrder, raised to panelSortingOrder (over the wallet) while
    // the records or the erase question show.
    Engine::Ref<Engine::UI::Canvas> canvas;
    int sortingOrder = 0;
    int panelSortingOrder = 0;
    // Places what moves with the canvas height: on a short canvas the drop-down's entries that
    // would come down onto the shop buttons start a second column, and the leaderboard button
    // goes beside the VIP album instead of above it, under the end panel's title.
    std::function<void(float _canvasHeight)> placeForHeight;

    // The drop-down's entries: round, one step apart, the first a step below the cog.
    static constexpr float kSettingsLeft = 58.0f;
    static constexpr float kSettingsTop = 170.0f;
    static constexpr float kSettingsStep = 184.0f;
    static constexpr float kSettingsSize = 140.0f;
    // The top-left corner of entry _index (x from the left, y down from the top) on a canvas
    // _height units tall whose lowest _clearance units are kept clear.
    static Engine::Vector2 SettingsEntryCorner(int _index, float _height, float _clearance);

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
    // "Erase my data" asks first; yes erases the saved data and starts the game again at the
    // splash, no closes the question and changes nothing.
    void ButtonEraseData();
    void ButtonEraseYes();
    void ButtonEraseNo();
    // Back answers no to the erase question, or closes the records panel, while one is open;
    // the home screen itself has no close.
    bool Back() override;

    // The records panel's lines for the player's records.
    static std::string RecordsLines();

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override;
    // Places the drop-down's entries when the canvas height changes.
    void OnFrame() override;
    // A game left from the home screen keeps a switch changed on this visit.
    void OnDestroy() override;

  private:
    // A switch's picture flips at the tap the gate lets through, its flag after the wait.
    void Switch(Vesk::ButtonOnOff* _button, bool _sound);
    void SaveSettings();
    // Shows or hides one of the two panels, and sets the canvas order for what is then up.
    void ShowPanel(const Engine::Ref<Engine::Node>& _panel, bool _show);
    bool m_settingsChanged = false;
    float m_settingsPlacedFor = -1.0f;
    Engine::Tween m_badge;
    Engine::Tween m_tutorial;
};

// Registers the scene "Menu_Home".
void RegisterHomeScene();

}  // namespace Menus
