#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "framework/menus/menu.h"

namespace Menus {

// The money bar overlay, present for the whole run: it shows the player's coins and animates
// gains. It never changes the balance itself. Every operation does nothing while the screen
// is not loaded.
class Wallet : public Vesk::Menu<Wallet> {
  public:
    static constexpr std::string_view kClassName = "Menus.Wallet";

    // Slides the bar in; with _autoHideIn > 0 it hides itself again after that many seconds.
    static void Show(float _autoHideIn);
    // Slides the bar out, unless an automatic hide is pending and _force is false.
    static void Hide(bool _force);
    // Moves the whole bar vertically.
    static void SetWalletPosition(float _position, float _duration);
    // Refreshes the count and pulses the coin icon.
    static void AnimateRemoveMoney();
    // "+N" in the middle of the screen and a shower of coins from _position (screen pixels).
    static void AnimateGiftMoney(int _coin, float _duration, float _delayMax,
                                 Engine::Vector2 _position, float _randomRangePercent,
                                 Engine::Color _valueColor);
    // One coin flies from near _from to the bar.
    static void AnimateFloatingCoin(Engine::Vector3 _from, float _duration);

    float moneyBarAnimationDuration = 0.25f;
    bool autoHide = false;
    int floatingCoinMax = 25;

    void ButtonSomething() {}

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Wallet".
void RegisterWalletScene();

}  // namespace Menus
