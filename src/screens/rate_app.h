#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/menus/menu.h"

namespace Engine {
class Node;
namespace UI {
class CanvasGroup;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Menus {

// One star of the prompt: its lit picture waits hidden, faded and doubled in size.
class Star : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::CanvasGroup> starOnCanvasGroup;
    Engine::Ref<Engine::UI::RectTransform> starOnRecttransform;

    // Lights the star over _duration seconds.
    void SetOn(float _duration);
    bool IsOn() const { return m_on; }

  protected:
    void OnStart() override;

  private:
    bool m_on = false;
    Engine::Tween m_light;
};

// The one-time prompt that asks for a rating of one to five stars.
class RateApp : public Vesk::Menu<RateApp> {
  public:
    static constexpr std::string_view kClassName = "Menus.RateApp";

    // The lowest star count that opens the store page.
    int displayStoreMinRate = 4;
    std::vector<Engine::Ref<Star>> stars;
    Engine::Ref<Engine::Node> EnjoyOurGameNode;
    Engine::Ref<Engine::Node> TapAStarNode;
    // The game's store page (authored).
    std::string storeAddress;

    // A tap on star _number (1-based): the stars up to it light, then the prompt closes, by
    // way of the store page for a high rating.
    void ButtonStar(int _number);
    // Rates at once: the store page opens and the prompt closes.
    void ButtonYes();
    // Declines: the prompt closes.
    void ButtonNo();
    bool Back() override {
        ButtonNo();
        return true;
    }

    // How the store page is opened; the review request by default, replaceable in tests.
    static std::function<void(const std::string&)>& StoreOpener();

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}

  private:
    void OpenStore() const;
};

// Registers the scene "Menu_RateApp".
void RegisterRateAppScene();

}  // namespace Menus
