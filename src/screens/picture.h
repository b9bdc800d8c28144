#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/core/delegate.h"
#include "framework/menus/menu.h"

namespace Menus {

// The photo at the end of a level: the finished customer as a polaroid, its likes, and a
// rewarded video that multiplies the level's coins.
class Picture : public Vesk::Menu<Picture> {
  public:
    static constexpr std::string_view kClassName = "Menus.Picture";

    // Class-level: run once when the photo is dismissed, then cleared. The level flow adds
    // its continuation here before it opens the screen.
    static Vesk::Multicast<>& PictureCallback();
    // Photo screens shown since the last successful claim.
    static int32_t& MultiplicatorNotUsed();

    int32_t rewardValue = 0;
    int32_t multiplicator = 3;

    void ButtonNo();
    // Takes the photo away, then runs PictureCallback and _callback.
    void HidePolaroidAndMenu(std::function<void()> _callback);

  protected:
    void OnLoadStarted() override {}
    // Until the photo is laid out there is nothing to look at: it is dismissed at once.
    void OnLoadEnded() override;
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Picture".
void RegisterPictureScene();

}  // namespace Menus
