#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/device/prototype_placement.h"
#include "framework/menus/menu.h"
#include "ui/flying_icon.h"

namespace Engine {
class Node;
namespace UI {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Menus {

// One coin of the wallet's pool, flying to the money bar. It is free while its node is
// inactive. Positions are world positions of the interface: screen pixels, y up.
class FloatingCoin : public Vesk::FlyingIcon {
  public:
    // Where the coin lands, followed while it flies; without one it flies to the given point.
    Engine::Ref<Engine::Node> landing;

    // Flies over _duration, fading and growing in and out.
    void Show(Engine::Vector2 _from, Engine::Vector2 _to, float _duration);
    // Shows at once, then after _delay (real seconds) waits half of _duration and flies in the
    // other half; its arrival hides it and buzzes.
    void ShowGift(Engine::Vector2 _from, Engine::Vector2 _to, float _duration, float _delay);

  private:
    Engine::Tween Fly(Engine::Vector2 _from, Engine::Vector2 _to, float _duration);
};

// The money bar overlay, present for the whole run: it shows the player's coins and animates
// gains. It never changes the balance itself. Every operation does nothing while the screen
// is not loaded. Its delays and animations count real time.
class Wallet : public Vesk::Menu<Wallet> {
  public:
    static constexpr std::string_view kClassName = "Menus.Wallet";

    // Slides the bar in; with _autoHideIn > 0 it hides itself again after that many seconds.
    static void Show(float _autoHideIn);
    // Slides the bar out, unless an automatic hide is pending and _force is false.
    static void Hide(bool _force);
    // Moves the whole bar vertically (anchored position, reference canvas units).
    static void SetWalletPosition(float _position, float _duration);
    // Refreshes the count and pulses the coin icon.
    static void AnimateRemoveMoney();
    // "+N" in the middle of the screen and a shower of coins from _position (screen pixels).
    static void AnimateGiftMoney(int _coin, float _duration, float _delayMax,
                                 Engine::Vector2 _position, float _randomRangePercent,
                                 Engine::Color _valueColor);
    // One coin flies from near _from (screen pixels) to the bar.
    static void AnimateFloatingCoin(Engine::Vector3 _from, float _duration);

    Engine::Ref<Engine::UI::Text> moneyText;
    Engine::Ref<Engine::UI::RectTransform> moneyBarTransform;
    Engine::Ref<Engine::UI::CanvasGroup> moneyBarCanvasGroup;
    float moneyBarAnimationDuration = 0.25f;
    bool autoHide = false;
    Engine::Tween autoHideTween;
    Engine::Tween currentDisplaySequence;
    Engine::Ref<FloatingCoin> floatingCoin;
    // How the layout builds a copy of the coin template (components are never cloned).
    Vesk::PrototypeBuilder floatingCoinBuilder;
    std::vector<Engine::Ref<FloatingCoin>> floatingCoins;
    int floatingCoinMax = 25;
    Engine::Ref<Engine::Node> floatingCoinIconPosition;
    Engine::Ref<Engine::Node> floatingCoinIcon;
    float coinRandomRadius = 1.0f;
    float coinPunchStrengh = 0.5f;
    float coinPunchAnimation = 0.5f;
    Engine::Ref<Engine::UI::CanvasGroup> floatingTextCanvasGroup;
    Engine::Ref<Engine::UI::Text> floatingTextText;
    Engine::Ref<Engine::UI::RectTransform> barRectTransform;

    void ButtonSomething() {}

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}

  private:
    void SlideBar(float _x, float _alpha);
    void Refresh();
    void RefreshAndPunch();
    Engine::Vector2 LandingPosition();
    void LayOut();
    Engine::Tween m_punch;
    Engine::Tween m_floatingText;
    Engine::Tween m_position;
};

// Registers the scene "Menu_Wallet".
void RegisterWalletScene();

}  // namespace Menus
