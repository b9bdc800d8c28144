/*
 * Reports the screen as not loaded, so an animation request returns without effect.
 */
#include "screens/progress.h"

namespace Menus {

bool Progress::IsLoaded() {
    return false;
}

void Progress::AnimateFloatingPlusMinus(Engine::Vector2, bool) {
    if (!IsLoaded())
        return;
}

}  // namespace Menus
