#pragma once

#include "engine/core/math.h"

namespace Menus {

// The progress bar with its floating likes. Its operations do nothing while the screen is not
// loaded; the screen itself comes with the level flow, so for now it never is.
class Progress {
  public:
    static bool IsLoaded();
    // Flies a like (true) or a dislike from a point in screen pixels.
    static void AnimateFloatingPlusMinus(Engine::Vector2 _screenPosition, bool _plus);
};

}  // namespace Menus
