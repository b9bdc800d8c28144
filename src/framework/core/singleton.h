#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/core/class_name.h"
#include "framework/core/execution_order.h"

namespace Vesk {

// Plain base of every auto-created singleton.
class SingletonBase : public Engine::Component {
  public:
    int ExecutionOrder() const override { return ExecutionOrder::kSingleton; }

    // Creates every singleton of the list, once, in list order: each on its own node named
    // with the class's qualified name, surviving every scene change. Runs before the first
    // scene; later calls do nothing.
    static void OnBeforeSceneLoad();
    static bool Created();
};

// The explicit list of auto-created singletons, in declaration order. Nothing else creates
// them, so the list is the single place that decides which exist.
namespace Singletons {
void Add(std::string _name, std::function<void()> _create);
template <class T>
void Add();
// The names in the list, in order.
std::vector<std::string> Names();
void Clear();
}  // namespace Singletons

// One persistent instance per class, reached through instance(). The last one created wins.
// T declares its kClassName (the name of its node).
template <class T>
class Singleton : public SingletonBase {
  public:
    static T* instance() { return s_instance.Get(); }

    // Builds the instance's node; the list calls it.
    static T* Create() {
        Engine::Node* node = Engine::Node::Create(std::string(ClassNameOf<T>()));
        node->SetSurvivesSceneChanges();
        return node->AddComponent<T>();
    }

  protected:
    // The creation step: subclasses that extend it call this first.
    void OnCreate() override { s_instance = Engine::Ref<T>(static_cast<T*>(this)); }

  private:
    inline static Engine::Ref<T> s_instance;
};

template <class T>
void Singletons::Add() {
    Add(std::string(ClassNameOf<T>()), [] { T::Create(); });
}

}  // namespace Vesk
