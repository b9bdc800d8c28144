#pragma once

#include <cstdint>
#include <string_view>

#include "framework/menus/menu.h"

namespace Menus {

// The end-of-level panel: its continue button closes the screens of the level end, offers a
// free tool every few levels, and starts the next level.
class MagicMenu : public Vesk::Menu<MagicMenu> {
  public:
    static constexpr std::string_view kClassName = "Menus.MagicMenu";

    void ButtonContinue();

    // Whether the tap after _played levels of this session offers the free tool, once every
    // _every levels: after the 1st, 4th, 7th … with 3. An _every of 0 or less offers nothing.
    static bool OffersFreeTool(int32_t _every, int32_t _played);

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_MagicMenu".
void RegisterMagicMenuScene();

}  // namespace Menus
