/*
 * Hands out copies of a template node and takes them back for reuse. A copy is told from its
 * template by _originalPrototype, which is set only on copies, and the pool that matters is the
 * template's. ReturnToPool on a copy leads to AddToPool on its template, which hides the copy
 * until InstantiatePrototype shows it again.
 */
#include "framework/device/prototype.h"

#include <algorithm>

#include "engine/log/log.h"

namespace Vesk {

int Prototype::PoolCount() const {
    // Counts live handles only, since a destroyed copy stays in the vector until
    // InstantiatePrototype pops it.
    return static_cast<int>(
        std::count_if(_instancePool.begin(), _instancePool.end(),
                      [](const Engine::Ref<Prototype>& _p) { return _p.Alive(); }));
}

Prototype* Prototype::InstantiatePrototype() {
    // A pooled copy destroyed by someone else is only a stale handle: skip it.
    while (!_instancePool.empty()) {
        // Takes from the back, so the copy returned last is reused first and no other entry has to
        // move.
        Prototype* pooled = _instancePool.back().Get();
        _instancePool.pop_back();
        if (pooled && !pooled->IsDestroying() && !pooled->GetNode().IsDestroying()) {
            pooled->GetNode().SetActive(true);
            return pooled;
        }
    }
    Engine::Node* node = BuildCopy(builder, GetNode());
    if (!node) {
        Engine::Log::Error("Can't instantiate " + GetNode().Name() +
                           " because the prototype has no builder");
        return nullptr;
    }
    Prototype* copy = node->GetComponent<Prototype>();
    if (!copy)
        copy = node->AddComponent<Prototype>();
    // Only the template builds: without a builder, BuildCopy returns null for a copy.
    copy->builder = nullptr;
    // Must be set before the copy's OnStart runs, which would otherwise take it for a template and
    // hide it.
    copy->_originalPrototype = Engine::Ref<Prototype>(this);
    node->SetActive(true);
    return copy;
}

void Prototype::ReturnToPool() {
    Prototype* original = originalPrototype();
    if (!original) {
        Engine::Log::Error(
            "Can't return to pool because the original prototype doesn't exist. Is this "
            "prototype the original?");
        // Reached by a template, which has no original, and by a copy whose template is gone; with
        // no pool to go to, the node is destroyed.
        GetNode().Destroy();
        return;
    }
    original->AddToPool(this);
}

void Prototype::AddToPool(Prototype* _instancePrototype) {
    if (!_instancePrototype)
        return;
    if (!isOriginalPrototype()) {
        Engine::Log::Error("Adding " + _instancePrototype->GetNode().Name() +
                           " to prototype pool of " + GetNode().Name() +
                           " but this appears to be an instance itself?");
    }
    _instancePrototype->GetNode().SetActive(false);
    Engine::Ref<Prototype> ref(_instancePrototype);
    // Pooling the same copy twice would hand it out twice.
    if (std::find(_instancePool.begin(), _instancePool.end(), ref) == _instancePool.end())
        _instancePool.push_back(ref);
    // Raised last, so listeners find the copy already hidden and in the pool.
    _instancePrototype->OnReturnToPool.Invoke();
}

void Prototype::OnStart() {
    if (isOriginalPrototype())
        GetNode().SetActive(false);
}

void Prototype::OnDestroy() {
    // A copy owns no pooled instances, so only a template cleans up.
    if (!isOriginalPrototype())
        return;
    for (const Engine::Ref<Prototype>& pooled : _instancePool) {
        if (Prototype* p = pooled.Get())
            p->Destroy();
    }
    _instancePool.clear();
}

}  // namespace Vesk
