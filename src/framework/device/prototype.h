#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/core/delegate.h"
#include "framework/device/prototype_placement.h"

namespace Vesk {

// A pool of copies of an authored template object. The template hides itself when it starts
// (it is only a model); Instantiate hands out a pooled copy or builds a new one, and a copy
// goes back with ReturnToPool. Copies are built by the template's builder, never cloned.
class Prototype : public Engine::Component {
  public:
    static constexpr std::string_view kClassName = "Vesk.Prototype";

    // Raised on a copy when it goes back to the pool.
    Multicast<> OnReturnToPool;
    // How the template makes a copy (set on the template).
    PrototypeBuilder builder;

    Prototype() = default;
    explicit Prototype(PrototypeBuilder _builder) : builder(std::move(_builder)) {}

    Prototype* originalPrototype() const { return _originalPrototype.Get(); }
    bool isOriginalPrototype() const { return _originalPrototype.IsNone(); }
    // Copies ready for reuse (alive ones only count).
    int PoolCount() const;

    // On the template: the last pooled copy, shown again, or a new one. Returns the copy's
    // component of type T (null when it has none, or when nothing could be built).
    template <class T>
    T* Instantiate() {
        Prototype* copy = InstantiatePrototype();
        return copy ? copy->GetNode().GetComponent<T>() : nullptr;
    }
    // On a copy: back to its template's pool.
    void ReturnToPool();
    void AddToPool(Prototype* _instancePrototype);
    // The template's component of type T (this object's own when it is the template).
    template <class T>
    T* GetOriginal() const {
        const Prototype* original = isOriginalPrototype() ? this : originalPrototype();
        return original ? original->GetNode().GetComponent<T>() : nullptr;
    }

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    Prototype* InstantiatePrototype();

    Engine::Ref<Prototype> _originalPrototype;
    std::vector<Engine::Ref<Prototype>> _instancePool;
};

}  // namespace Vesk
