#include "framework/menus/menu_not_typed.h"

#include "engine/routines/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/menus/menu_manager.h"

namespace Vesk {
namespace {

// Waits _wait seconds of game time (one frame when _wait is negative), then finishes the
// menu's step unless it has gone meanwhile.
Engine::Routine FinishAfter(Engine::Ref<MenuNotTyped> _menu, float _wait,
                            void (*_finish)(MenuNotTyped&)) {
    if (_wait >= 0.0f) {
        co_await Engine::Seconds{_wait};
    } else {
        co_await Engine::NextFrame{};
    }
    if (MenuNotTyped* menu = _menu.Get())
        _finish(*menu);
}

}  // namespace

void MenuNotTyped::OnCreate() {
    s_instance = Engine::Ref<MenuNotTyped>(this);
    MenuManager::AddMenuLoaded(this);
    MenuManager::RemoveMenuInLoad(TypeName());
    if (const MenuManagers::Data* entry = MenuManager::GetDataByType(TypeName()))
        data = *entry;
    FindAnimator();
    GetNode().SetSurvivesSceneChanges();
    RegisterTyped();
    OnLoadStartedCallback();
}

void MenuNotTyped::OnLoadStartedCallback() {
    OnLoadStarted();
    OnEventLoadStarted.Invoke();
}

void MenuNotTyped::Load(std::function<void()> _menuLoadData) {
    // Loading the menu again before its scene has closed must not close it twice.
    if (!data.scene.empty() && Engine::SceneManager::IsLoaded(data.scene) &&
        !Engine::SceneManager::IsUnloading(data.scene)) {
        Engine::SceneManager::UnloadAsync(data.scene);
    }
    loadEnded = false;
    if (_menuLoadData)
        _menuLoadData();
    if (animationAtLoad)
        SetTrigger("Load");
    auto finish = [](MenuNotTyped& _menu) {
        _menu.loadEnded = true;
        _menu.OnLoadEnded();
        _menu.OnEventLoadEnded.Invoke();
    };
    if (!animationAtLoad) {
        finish(*this);
        return;
    }
    Engine::Routines::Start(
        FinishAfter(Engine::Ref<MenuNotTyped>(this), animationAtLoadTime, finish),
        Engine::Ref<Engine::Node>(&GetNode()));
}

void MenuNotTyped::Join(std::function<void()> _menuLoadData, std::function<void()> _loaded) {
    if (_menuLoadData)
        _menuLoadData();
    if (!_loaded)
        return;
    // A load already ended answers now; kept on the event too, a later load would answer it
    // a second time.
    if (loadEnded)
        _loaded();
    else
        OnEventLoadEnded.Add(nullptr, _loaded);
}

void MenuNotTyped::Unload() {
    // Already closing: the close under way ends it, and runs every end action added.
    if (unloading)
        return;
    unloading = true;
    if (animationAtUnload)
        SetTrigger("Unload");
    OnUnloadStarted();
    OnEventUnloadStarted.Invoke();
    auto finish = [](MenuNotTyped& _menu) {
        _menu.OnUnloadEnded();
        _menu.OnEventUnloadEnded.Invoke();
        MenuManager::RemoveMenuUnloaded(&_menu);
        s_instance.Reset();
        _menu.GetNode().Destroy();
    };
    // Without a close animation the end still waits one frame, never the same frame.
    float wait = animationAtUnload ? animationAtUnloadTime : -1.0f;
    Engine::Routines::Start(FinishAfter(Engine::Ref<MenuNotTyped>(this), wait, finish),
                            Engine::Ref<Engine::Node>(&GetNode()));
}

void MenuNotTyped::ForceUnload() {
    GetNode().Destroy();
}

}  // namespace Vesk
