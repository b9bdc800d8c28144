#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/log/log.h"
#include "engine/routines/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/class_name.h"
#include "framework/menus/menu_manager.h"
#include "framework/menus/menu_not_typed.h"

namespace Vesk {

// A menu class T (T derives from Menu<T> and declares its kClassName, "Menus.Home").
template <class T>
class Menu : public MenuNotTyped {
  public:
    static T* instanceTyped() { return s_instanceTyped.Get(); }

    static Vesk::Loader<T> Loader() { return MenuManager::Loader<T>(); }
    static Vesk::Unloader<T> Unloader() { return MenuManager::Unloader<T>(); }
    // From the menu's creation until its object is destroyed.
    static bool IsLoaded() {
        T* t = s_instanceTyped.Get();
        return t && !t->IsDestroying();
    }
    // Shows or hides the live menu without unloading it.
    static void SetActive(bool _value) {
        if (IsLoaded())
            s_instanceTyped->GetNode().SetActive(_value);
    }

    std::string_view TypeName() const override { return ClassNameOf<T>(); }
    const std::type_info& TypeId() const override { return typeid(T); }

  protected:
    void RegisterTyped() override { s_instanceTyped = Engine::Ref<T>(static_cast<T*>(this)); }

  private:
    inline static Engine::Ref<T> s_instanceTyped;
};

// A one-shot request to open menu T: chain the settings, end with Start().
template <class T>
class Loader {
  public:
    Loader() {
        if (const MenuManagers::Data* entry = MenuManager::GetDataByType(ClassNameOf<T>())) {
            data = *entry;
        } else {
            data.type = std::string(ClassNameOf<T>());
        }
    }

    // Run when the menu is given its data, before its open animation.
    Loader& AtInit(std::function<void()> _action) {
        loadDataDeleguate = std::move(_action);
        return *this;
    }
    // Run when the menu has opened. It stays subscribed to that menu instance.
    Loader& AtEnd(std::function<void()> _action) {
        loadedDeleguate = std::move(_action);
        return *this;
    }
    // First replace every open scene with _scene.
    Loader& OnScene(std::string _scene) {
        loadOnScene = std::move(_scene);
        return *this;
    }
    void Start() {
        Engine::Routines::Start(Run(data, loadedDeleguate, loadDataDeleguate, loadOnScene));
    }

    MenuManagers::Data data;
    std::function<void()> loadedDeleguate;
    std::function<void()> loadDataDeleguate;
    std::string loadOnScene;

  private:
    static Engine::Routine Run(MenuManagers::Data _data, std::function<void()> _loaded,
                               std::function<void()> _loadData, std::string _onScene) {
        if (_data.scene.empty() && !MenuManager::GetLoadedMenu<T>()) {
            Engine::Log::Error("The menu " + _data.type +
                               " has no entry in data/Datas/Vesk.MenuManagers.MenuList.json: "
                               "add one with its scene to open it");
            co_return;
        }
        // A closing menu is on its way out: opening it would run the actions on an instance
        // about to be destroyed. Wait for the close to end, then open a fresh one.
        for (T* closing = MenuManager::GetLoadedMenu<T>(); closing && closing->IsUnloading();
             closing = MenuManager::GetLoadedMenu<T>()) {
            co_await Engine::NextFrame{};
        }
        if (MenuManager::MenuIsLoadedOrInLoad(_data.type) && !MenuManager::GetLoadedMenu<T>()) {
            // An earlier request is loading it: this one's actions join that instance, so a
            // caller waiting on them is answered once its load ends.
            while (!MenuManager::GetLoadedMenu<T>() &&
                   MenuManager::MenuIsLoadedOrInLoad(_data.type))
                co_await Engine::NextFrame{};
            if (T* menu = MenuManager::GetLoadedMenu<T>())
                menu->Join(std::move(_loadData), std::move(_loaded));
            co_return;
        }
        if (!MenuManager::MenuIsLoadedOrInLoad(_data.type)) {
            MenuManager::AddMenuInLoad(_data.type);
            if (!_onScene.empty()) {
                Engine::SceneManager::LoadAsync(_onScene, Engine::LoadMode::Replace);
                while (Engine::SceneManager::IsLoading(_onScene))
                    co_await Engine::NextFrame{};
            }
            Engine::SceneManager::LoadAsync(_data.scene, Engine::LoadMode::Additive);
            while (Engine::SceneManager::IsLoading(_data.scene))
                co_await Engine::NextFrame{};
            if (!MenuManager::GetLoadedMenu<T>())
                MenuManager::RemoveMenuInLoad(_data.type);
        }
        if (T* menu = MenuManager::GetLoadedMenu<T>()) {
            if (_loaded)
                menu->OnEventLoadEnded.Add(nullptr, _loaded);
            menu->Load(_loadData);
        }
    }
};

// A one-shot request to close menu T.
template <class T>
class Unloader {
  public:
    Unloader& AtEnd(std::function<void()> _action) {
        unloadedDeleguate = std::move(_action);
        return *this;
    }
    // Skips the close animation, for good on this instance, and waits one frame instead.
    Unloader& NoAnimation() {
        noAnimation = true;
        return *this;
    }
    void Start() {
        T* menu = MenuManager::GetLoadedMenu<T>();
        if (!menu) {
            if (unloadedDeleguate)
                unloadedDeleguate();
            return;
        }
        if (unloadedDeleguate)
            menu->OnEventUnloadEnded.Add(nullptr, unloadedDeleguate);
        if (noAnimation)
            menu->ForceNoAnimationAtUnload();
        menu->Unload();
    }

    std::function<void()> unloadedDeleguate;
    bool noAnimation = false;
};

template <class T>
Loader<T> MenuManager::Loader() {
    return Vesk::Loader<T>();
}

template <class T>
Unloader<T> MenuManager::Unloader() {
    return Vesk::Unloader<T>();
}

}  // namespace Vesk
