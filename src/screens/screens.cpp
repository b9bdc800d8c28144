#include "screens/screens.h"

#include "screens/splash_scene.h"
#include "screens/splash_screen.h"
#include "screens/vignette.h"
#include "screens/vignette_scene.h"
#include "services/consent/consent_scene.h"
#include "services/consent/consent_window.h"

#include "engine/routines/routines.h"

namespace Menus {
namespace {

template <class T>
void Open(std::function<void()> _atEnd) {
    T::Loader().AtEnd(std::move(_atEnd)).Start();
}

// The overlay is transparent until a warning: the preview shows it at full strength, at the
// top of its breath. The game opens it at start-up, so the preview may find it on its way.
Engine::Routine PreviewVignette(std::function<void()> _atEnd) {
    while (!Vignette::IsLoaded()) {
        if (!Vesk::MenuManager::MenuIsLoadedOrInLoad(Vesk::ClassNameOf<Vignette>()))
            Vignette::Loader().Start();
        co_await Engine::NextFrame{};
    }
    co_await Engine::Seconds{Vignette::instanceTyped()->animationLoopDuration};
    if (_atEnd)
        _atEnd();
}

void OpenVignette(std::function<void()> _atEnd) {
    Vignette::SetVignetteStrenghtNow(1.0f);
    Engine::Routines::Start(PreviewVignette(std::move(_atEnd)));
}

}  // namespace

void RegisterScreens() {
    RegisterSplashScene();
    RegisterVignetteScene();
    Vantor::RegisterConsentScene();
}

const std::vector<KnownMenu>& KnownMenus() {
    static const std::vector<KnownMenu> menus = {
        {"SplashScreen", &Open<SplashScreen>},
        {"Vignette", &OpenVignette},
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
