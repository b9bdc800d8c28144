/*
 * Keeps the shared record of menus for the loaders in menu.h: weigh a request against the live
 * instances and the type names still being loaded. Both lists sit in one function-local state that
 * a registered reset empties. A Loader marks its type as in load before it starts the scene, and
 * takes the mark back if no menu appeared. Loaded menus stay in the order they were added, which
 * Back() walks from the end.
 */
#include "framework/menus/menu_manager.h"

#include <algorithm>

#include "engine/core/reset.h"

namespace Vesk {
namespace {

struct MenuState {
    std::vector<Engine::Ref<MenuNotTyped>> loadedMenus;
    std::vector<std::string> inLoadMenus;
};

MenuState& S() {
    static MenuState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterReset("Vesk.MenuManager", [] { state = MenuState(); });
    }
    return state;
}

}  // namespace

// Matches the exact dynamic type, so a menu of a class derived from the requested one is not
// found. Dead references and menus being destroyed are skipped.
MenuNotTyped* MenuManager::GetLoadedMenu(const std::type_info& _type) {
    for (const auto& ref : S().loadedMenus) {
        MenuNotTyped* menu = ref.Get();
        if (menu && !menu->IsDestroying() && menu->TypeId() == _type)
            return menu;
    }
    return nullptr;
}

// Compares the type name in each menu's data, not its C++ type. Loader reads true here with a null
// GetLoadedMenu() as another request still loading.
bool MenuManager::MenuIsLoadedOrInLoad(std::string_view _type) {
    for (const auto& ref : S().loadedMenus) {
        MenuNotTyped* menu = ref.Get();
        if (menu && !menu->IsDestroying() && menu->Data().type == _type)
            return true;
    }
    const auto& inLoad = S().inLoadMenus;
    return std::find(inLoad.begin(), inLoad.end(), _type) != inLoad.end();
}

// The first entry wins when a type is listed twice. The pointer goes into the live list, so copy
// the entry before that list can change.
const MenuManagers::Data* MenuManager::GetDataByType(std::string_view _type) {
    for (const auto& entry : MenuManagers::MenuList::List()) {
        if (entry.type == _type)
            return &entry;
    }
    return nullptr;
}

void MenuManager::AddMenuLoaded(MenuNotTyped* _menu) {
    S().loadedMenus.emplace_back(_menu);
}

void MenuManager::RemoveMenuUnloaded(MenuNotTyped* _menu) {
    auto& loaded = S().loadedMenus;
    auto it = std::find(loaded.begin(), loaded.end(), Engine::Ref<MenuNotTyped>(_menu));
    if (it != loaded.end())
        loaded.erase(it);
}

void MenuManager::AddMenuInLoad(std::string_view _type) {
    auto& inLoad = S().inLoadMenus;
    // One mark per type, so a single RemoveMenuInLoad() clears it however many times it was added.
    if (std::find(inLoad.begin(), inLoad.end(), _type) == inLoad.end()) {
        inLoad.emplace_back(_type);
    }
}

void MenuManager::RemoveMenuInLoad(std::string_view _type) {
    auto& inLoad = S().inLoadMenus;
    auto it = std::find(inLoad.begin(), inLoad.end(), _type);
    if (it != inLoad.end())
        inLoad.erase(it);
}

bool MenuManager::Back() {
    // A copy: a close may load or unload menus while the list is walked.
    const std::vector<Engine::Ref<MenuNotTyped>> loaded = S().loadedMenus;
    // With A, B and C added in that order, C is asked first; B is asked only if C is closing or
    // returns false.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        MenuNotTyped* menu = it->Get();
        if (menu && !menu->IsDestroying() && !menu->IsUnloading() && menu->Back())
            return true;
    }
    return false;
}

void MenuManager::ForceUnloadAll() {
    auto& loaded = S().loadedMenus;
    while (!loaded.empty()) {
        Engine::Ref<MenuNotTyped> first = loaded.front();
        if (MenuNotTyped* menu = first.Get())
            menu->ForceUnload();
        loaded.erase(loaded.begin());
    }
}

const std::vector<Engine::Ref<MenuNotTyped>>& MenuManager::LoadedMenus() {
    return S().loadedMenus;
}

const std::vector<std::string>& MenuManager::InLoadMenus() {
    return S().inLoadMenus;
}

}  // namespace Vesk
