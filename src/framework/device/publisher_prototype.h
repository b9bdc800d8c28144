#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/device/prototype_placement.h"

namespace VantorTools::Core::DesignPatterns {

// The publisher tool set's clone pool rooted in an authored original. T derives from
// Prototype<T>; the original carries the builder that makes a fresh copy. The original hides
// itself when it starts; Clone hands out a pooled copy or builds a new one, Unclone returns a
// copy to the original's pool, and destroying the original destroys every pooled copy.
template <class T>
class Prototype : public Engine::Component {
  public:
    Engine::Ref<T> clonedFrom;
    std::vector<Engine::Ref<T>> poolClones;
    // How the original makes a copy (set on the original).
    Vesk::PrototypeBuilder builder;

    bool isOriginal() const { return clonedFrom.IsNone(); }
    bool IsOriginal() const { return isOriginal(); }
    // The root original, following clonedFrom to the end (null when it is gone).
    T* original() {
        T* at = Self();
        while (at && !at->clonedFrom.IsNone())
            at = at->clonedFrom.Get();
        return at;
    }
    T* Original() { return original(); }

    T* Clone() {
        T* root = original();
        if (!root)
            return nullptr;
        T* copy = nullptr;
        while (!copy && !root->poolClones.empty()) {
            copy = root->poolClones.back().Get();
            root->poolClones.pop_back();
        }
        if (!copy) {
            Engine::Node* node = Vesk::BuildCopy(root->builder, root->GetNode());
            if (!node)
                return nullptr;
            copy = node->template GetComponent<T>();
            if (!copy)
                copy = node->template AddComponent<T>();
            copy->builder = nullptr;
            copy->clonedFrom = Engine::Ref<T>(root);
        }
        copy->GetNode().SetActive(true);
        // Called through the base, where the hook is accessible whatever T declares.
        static_cast<Prototype<T>*>(copy)->OnClone();
        return copy;
    }

    void Unclone() {
        if (isOriginal())
            return;
        GetNode().SetActive(false);
        OnUnclone();
        if (T* root = original())
            root->poolClones.push_back(Engine::Ref<T>(Self()));
    }

  protected:
    virtual void OnClone() = 0;
    virtual void OnUnclone() = 0;

    void OnStart() override {
        if (isOriginal())
            GetNode().SetActive(false);
    }
    void OnDestroy() override {
        if (!isOriginal())
            return;
        for (const Engine::Ref<T>& clone : poolClones) {
            if (T* c = clone.Get())
                c->GetNode().Destroy();
        }
        poolClones.clear();
    }

  private:
    T* Self() { return static_cast<T*>(this); }
};

}  // namespace VantorTools::Core::DesignPatterns
