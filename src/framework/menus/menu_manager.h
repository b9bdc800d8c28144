#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "framework/menus/menu_list.h"
#include "framework/menus/menu_not_typed.h"

namespace Vesk {

template <class T>
class Loader;
template <class T>
class Unloader;

// Which menus exist and which are being loaded. State is static; the singleton exists so the
// manager lives from before the first scene.
class MenuManager : public Singleton<MenuManager> {
  public:
    static constexpr std::string_view kClassName = "Vesk.MenuManager";

    template <class T>
    static Loader<T> Loader();
    template <class T>
    static Unloader<T> Unloader();

    // The first loaded menu whose class is exactly T.
    template <class T>
    static T* GetLoadedMenu() {
        return static_cast<T*>(GetLoadedMenu(typeid(T)));
    }
    template <class T>
    static bool MenuIsLoaded() {
        return GetLoadedMenu(typeid(T)) != nullptr;
    }
    static MenuNotTyped* GetLoadedMenu(const std::type_info& _type);
    static bool MenuIsLoaded(const std::type_info& _type) { return GetLoadedMenu(_type); }
    static bool MenuIsLoadedOrInLoad(std::string_view _type);
    // The list entry of a class by its qualified name; null when the list has none.
    static const MenuManagers::Data* GetDataByType(std::string_view _type);

    static void AddMenuLoaded(MenuNotTyped* _menu);
    static void RemoveMenuUnloaded(MenuNotTyped* _menu);
    static void AddMenuInLoad(std::string_view _type);
    static void RemoveMenuInLoad(std::string_view _type);
    static void ForceUnloadAll();
    // The back key: the latest loaded menu with a close or decline takes it. False when no
    // menu has one (the plain play view).
    static bool Back();

    // Loaded menus in order of creation (entries of force-unloaded menus may be dead).
    static const std::vector<Engine::Ref<MenuNotTyped>>& LoadedMenus();
    static const std::vector<std::string>& InLoadMenus();
};

}  // namespace Vesk
