#include "screens/fail.h"

#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void Fail::OnLoadEnded() {
    Unloader().Start();
}

void RegisterFailScene() {
    RegisterEmptyScreen<Fail>(Games::Scenes::Menu_Fail, 40);
}

}  // namespace Menus
