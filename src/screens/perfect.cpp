#include "screens/perfect.h"

#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void Perfect::OnLoadEnded() {
    Unloader().Start();
}

void RegisterPerfectScene() {
    RegisterEmptyScreen<Perfect>(Games::Scenes::Menu_Perfect, 40);
}

}  // namespace Menus
