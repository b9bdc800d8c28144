#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/core/delegate.h"
#include "framework/menus/menu_list.h"

namespace Vesk {

// Base of every menu: a screen authored in a scene of its own, loaded over the game scene,
// kept alive while its scene closes again, and run through four callbacks:
// OnLoadStarted → (open animation) → OnLoadEnded … OnUnloadStarted → (close animation, or one
// frame) → OnUnloadEnded.
class MenuNotTyped : public Engine::Component {
  public:
    // The menu created last; cleared when any menu finishes unloading.
    static MenuNotTyped* instance() { return s_instance.Get(); }

    const MenuManagers::Data& Data() const { return data; }
    virtual std::string_view TypeName() const = 0;
    virtual const std::type_info& TypeId() const = 0;

    void Load(std::function<void()> _menuLoadData);
    // A request that came while another was loading this instance: its data step runs now
    // and its end action when the load ends (at once if it has ended).
    void Join(std::function<void()> _menuLoadData, std::function<void()> _loaded);
    // From the end of the open animation of the latest load.
    bool LoadEnded() const { return loadEnded; }
    void Unload();
    // Destroys the menu at once: no callback, no event, no animation; it stays in the loaded
    // list until ForceUnloadAll removes it.
    void ForceUnload();
    // This instance never plays its close animation again.
    void ForceNoAnimationAtUnload() { animationAtUnload = false; }
    void OnLoadStartedCallback();
    // From Unload() until the object is destroyed.
    bool IsUnloading() const { return unloading; }
    // The back key: closes or declines this screen as its own close or decline button does.
    // False, doing nothing, on a screen that has neither.
    virtual bool Back() { return false; }

    // Authored per menu.
    bool animationAtLoad = false;
    float animationAtLoadTime = 0.0f;
    bool animationAtUnload = false;
    float animationAtUnloadTime = 0.0f;

    Multicast<> OnEventLoadStarted;
    Multicast<> OnEventLoadEnded;
    Multicast<> OnEventUnloadStarted;
    Multicast<> OnEventUnloadEnded;

  protected:
    virtual void OnLoadStarted() = 0;
    virtual void OnLoadEnded() = 0;
    virtual void OnUnloadStarted() = 0;
    virtual void OnUnloadEnded() = 0;

    // The creation step. A menu that adds work of its own calls this first.
    void OnCreate() override;
    // Where the typed menu records itself, between registration and OnLoadStarted.
    virtual void RegisterTyped() = 0;

  private:
    void FindAnimator();
    void SetTrigger(std::string_view _trigger);

    friend class MenuManager;
    inline static Engine::Ref<MenuNotTyped> s_instance;
    Engine::Ref<Engine::Component> animator;  // the node's Engine::Animator, when it has one
    MenuManagers::Data data;
    bool unloading = false;
    bool loadEnded = false;
};

}  // namespace Vesk
