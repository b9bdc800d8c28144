#pragma once

#include <string_view>

#include "framework/menus/menu.h"

namespace Menus {

// The one-time prompt that asks for a rating of one to five stars.
class RateApp : public Vesk::Menu<RateApp> {
  public:
    static constexpr std::string_view kClassName = "Menus.RateApp";

    // The lowest star count that opens the store page.
    int displayStoreMinRate = 4;

    // Declines: the prompt closes.
    void ButtonNo();

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_RateApp".
void RegisterRateAppScene();

}  // namespace Menus
