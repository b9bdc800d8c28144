#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Menus {

// Registers the scene builder of every screen under its scene name.
void RegisterScreens();

// A menu the previews can open by its class name, as "SplashScreen".
struct KnownMenu {
    std::string_view name;
    // Starts loading the menu; _atEnd runs once its open animation has ended.
    void (*open)(std::function<void()> _atEnd);
};
const std::vector<KnownMenu>& KnownMenus();
const KnownMenu* FindMenu(std::string_view _name);
// "SplashScreen, Home, …" for messages.
std::string KnownMenuNames();

}  // namespace Menus
