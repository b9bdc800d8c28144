#include "screens/screens.h"

#include "screens/splash_scene.h"
#include "screens/splash_screen.h"
#include "services/consent/consent_scene.h"
#include "services/consent/consent_window.h"

namespace Menus {
namespace {

template <class T>
void Open(std::function<void()> _atEnd) {
    T::Loader().AtEnd(std::move(_atEnd)).Start();
}

}  // namespace

void RegisterScreens() {
    RegisterSplashScene();
    Vantor::RegisterConsentScene();
}

const std::vector<KnownMenu>& KnownMenus() {
    static const std::vector<KnownMenu> menus = {
        {"SplashScreen", &Open<SplashScreen>},
        {"ConsentWindow", &Open<Vantor::ConsentWindow>},
    };
    return menus;
}

const KnownMenu* FindMenu(std::string_view _name) {
    for (const KnownMenu& menu : KnownMenus()) {
        if (menu.name == _name)
            return &menu;
    }
    return nullptr;
}

std::string KnownMenuNames() {
    std::string names;
    for (const KnownMenu& menu : KnownMenus()) {
        if (!names.empty())
            names += ", ";
        names += menu.name;
    }
    return names;
}

}  // namespace Menus
