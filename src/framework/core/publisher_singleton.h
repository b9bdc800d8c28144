#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace VantorTools::Core::DesignPatterns {

// The publisher tool set's singleton: the first instance wins and survives scene loads; a
// later newcomer destroys its whole node and does nothing else.
template <class T>
class Singleton : public Engine::Component {
  public:
    static T* Instance() {
        T* t = s_instance.Get();
        return t && !t->IsDestroying() ? t : nullptr;
    }

  protected:
    // The creation step. Returns false for a duplicate that is being destroyed; subclasses
    // that extend the step call this first and stop when it says so.
    bool RegisterInstance() {
        if (Instance() && Instance() != static_cast<T*>(this)) {
            GetNode().Destroy();
            return false;
        }
        s_instance = Engine::Ref<T>(static_cast<T*>(this));
        GetNode().SetSurvivesSceneChanges();
        return true;
    }
    void OnCreate() override { RegisterInstance(); }

  private:
    inline static Engine::Ref<T> s_instance;
};

}  // namespace VantorTools::Core::DesignPatterns
