#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/range.h"
#include "framework/menus/menu.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class RectTransform;
}

namespace Menus {

// The VIP presentation: bands wipe across the screen and camera flashes go off around the
// centre while a VIP customer arrives. (The saved record of the same name is Saves::Vip.)
class Vip : public Vesk::Menu<Vip> {
  public:
    static constexpr std::string_view kClassName = "Menus.Vip";

    // Authored. Each flash's animator plays its "Flash" trigger; they fire in list order.
    std::vector<Engine::Ref<Engine::Animator>> flashes;
    Vesk::Range waitBetweenRange{0.1f, 0.5f};  // seconds after each flash
    Vesk::Range scaleRange{1.0f, 1.5f};
    Vesk::Range distanceRange{200.0f, 400.0f};  // from the centre, in the screen's units
    Vesk::Range rotationRange{45.0f, 115.0f};   // degrees between two flashes
    float vipRectSize = 1500.0f;                // an inset that hides a band whole
    Engine::Ref<Engine::UI::RectTransform> vipRectTransformA, vipRectTransformB;
    float vipBandAnimation = 0.5f;  // seconds of a wipe in or out
    float vipBandDisplayed = 1.0f;  // seconds a band stays whole
    float vipBandDelta = 0.1f;      // seconds band B comes after band A

    void ButtonSomething() {}

    // A band's right and left insets (its art stays where it is while the band is clipped).
    static void SetBandRightInset(Engine::UI::RectTransform* _band, float _inset);
    static void SetBandLeftInset(Engine::UI::RectTransform* _band, float _inset);

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override;
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}

  private:
    void PlayBand(Engine::UI::RectTransform* _band, float _delay);
};

// Keeps its node on its target's world position, after every update of the frame.
class FollowPositionOf : public Engine::Component {
  public:
    Engine::Ref<Engine::Node> target;

    uint8_t Steps() const override { return Engine::kStepLateFrame; }

  protected:
    void OnLateFrame() override;
};

// Registers the scene "Menu_Vip".
void RegisterVipScene();

}  // namespace Menus
