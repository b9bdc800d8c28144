#include "screens/rate_app.h"

#include <utility>

#include "framework/device/event_system_manager.h"
#include "game/names/scenes.h"
#include "screens/empty_screen.h"

namespace Menus {

void RateApp::ButtonNo() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        Unloader().Start();
        _reEnable();
    });
}

void RegisterRateAppScene() {
    RegisterEmptyScreen<RateApp>(Games::Scenes::Menu_RateApp, 80);
}

}  // namespace Menus
