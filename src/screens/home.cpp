#include "screens/home.h"

#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void Home::ShowTutorial(Engine::Vector3) {
    if (!IsLoaded())
        return;
}

void Home::HideTutorial() {
    if (!IsLoaded())
        return;
}

void RegisterHomeScene() {
    RegisterEmptyScreen<Home>(Games::Scenes::Menu_Home, 5);
}

}  // namespace Menus
