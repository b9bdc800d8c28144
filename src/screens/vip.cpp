#include "screens/vip.h"

#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void RegisterVipScene() {
    RegisterEmptyScreen<Vip>(Games::Scenes::Menu_Vip, 20);
}

}  // namespace Menus
