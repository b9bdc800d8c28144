/*
 * Puts the menu on a bare canvas at sorting order 0.
 */
#include "screens/ads.h"

#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void RegisterAdsScene() {
    RegisterEmptyScreen<Ads>(Games::Scenes::Menu_Ads, 0);
}

}  // namespace Menus
