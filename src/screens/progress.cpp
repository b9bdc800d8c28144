#include "screens/progress.h"

#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void Progress::InitializeProgressBar(std::string, int) {
    if (!IsLoaded())
        return;
}

void Progress::ProgressBarDotDone(int) {
    if (!IsLoaded())
        return;
}

void Progress::ProgressBarDotCurrent(int) {
    if (!IsLoaded())
        return;
}

void Progress::AnimateFloatingPlusMinus(Engine::Vector2, bool) {
    if (!IsLoaded())
        return;
}

void RegisterProgressScene() {
    RegisterEmptyScreen<Progress>(Games::Scenes::Menu_Progress, 10);
}

}  // namespace Menus
