#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "framework/menus/menu.h"

namespace Menus {

// The progress bar at the top of a level: the level's name, one dot per customer and the mood
// gauge with its floating likes. Every operation does nothing while the screen is not loaded.
class Progress : public Vesk::Menu<Progress> {
  public:
    static constexpr std::string_view kClassName = "Menus.Progress";

    // Rebuilds the dots for a level: one per customer but the last, then the VIP dot.
    static void InitializeProgressBar(std::string _levelName, int _numberOfCharacter);
    // Marks the dot of the customer at _index done (past the customer dots: the VIP dot).
    static void ProgressBarDotDone(int _index);
    // Marks the dot of the customer at _index as the one in the chair.
    static void ProgressBarDotCurrent(int _index);
    // Flies a like (true) or a dislike from a point in screen pixels.
    static void AnimateFloatingPlusMinus(Engine::Vector2 _screenPosition, bool _plus);

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

// Registers the scene "Menu_Progress".
void RegisterProgressScene();

}  // namespace Menus
