#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/core/class_name.h"
#include "framework/core/execution_order.h"

namespace Vesk {

// One instance placed in a scene or created on request. The newest instance wins: creating a
// second destroys the first one's component. Destroying the registered one clears the
// registration.
template <class T>
class SceneSingle : public Engine::Component {
  public:
    int ExecutionOrder() const override { return ExecutionOrder::kSceneSingle; }

    static T* instance() {
        T* t = s_instance.Get();
        return t && !t->IsDestroying() ? t : nullptr;
    }
    static bool IsInstantiated() { return instance() != nullptr; }

    // Does nothing when an instance exists; otherwise adds a T to _holder, or to a new node
    // named with T's qualified name when _holder is null.
    static T* Instantiate(Engine::Node* _holder = nullptr) {
        if (T* existing = instance())
            return existing;
        if (!_holder)
            _holder = Engine::Node::Create(std::string(ClassNameOf<T>()));
        return _holder->AddComponent<T>();
    }

    // Calls OnUninstantiate() on the registered instance, then destroys its whole node.
    static void Uninstantiate() {
        T* t = instance();
        if (!t)
            return;
        static_cast<SceneSingle*>(t)->OnUninstantiate();
        if (T* still = instance())
            still->GetNode().Destroy();
    }

  protected:
    virtual void OnInstantiate() {}
    virtual void OnUninstantiate() {}

    // The creation and destruction steps: subclasses that extend them call these first.
    void OnCreate() override {
        T* older = s_instance.Get();
        if (older && older != this && !older->IsDestroying())
            older->Destroy();
        s_instance = Engine::Ref<T>(static_cast<T*>(this));
        OnInstantiate();
    }
    void OnDestroy() override {
        // Only the registered instance clears the registration, not a replaced older one.
        if (s_instance.Get() == static_cast<T*>(this))
            s_instance.Reset();
    }

  private:
    inline static Engine::Ref<T> s_instance;
};

}  // namespace Vesk
