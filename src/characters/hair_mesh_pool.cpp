/*
 * Holds the free strands in static state, so Spawn and Despawn need no pool object at hand.
 * OnCreate copies the authored settings into that state and fills the list with hidden strands.
 * Spawn takes from the front, and Despawn moves a strand under the pool's node and appends it at
 * the back, with the free count following both. Once the registered pool is destroyed, strands
 * given back are destroyed too.
 */
#include "characters/hair_mesh_pool.h"

#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Games {
namespace {

// Before a pool exists the count is 1 while the list is empty, so the count alone does not prove
// that a strand is free; Spawn tests both.
struct PoolStatics {
    Engine::Template<HairMeshData> s_hairMesh;
    int32_t s_numberOfInstance = 1;
    std::deque<Engine::Ref<HairMesh>> s_hairMeshes;
    Engine::Ref<Engine::Node> sc_transform;
    int32_t created = 0;
    bool warnedEmpty = false;
};

PoolStatics& P() {
    static PoolStatics statics;
    static bool registered = [] {
        // The reset puts back the defaults for everything, including the template, so a new pool
        // must be created before strands can be spawned again.
        Engine::RegisterReset("Games::HairMeshPool", [] { P() = PoolStatics{}; });
        return true;
    }();
    (void)registered;
    return statics;
}

HairMesh* CreateHairMesh(Engine::Node* _parent) {
    Engine::Node* node = P().s_hairMesh.Instantiate(_parent);
    HairMesh* hairMesh = node ? node->GetComponent<HairMesh>() : nullptr;
    if (!hairMesh) {
        Engine::Log::Error("The strand template makes no HairMesh: no strand can be created");
        // The node was already made, so it is removed here rather than left in the scene without
        // an owner.
        if (node)
            node->Destroy();
        return nullptr;
    }
    ++P().created;
    return hairMesh;
}

}  // namespace

HairMeshPool::HairMeshPool(Engine::Template<HairMeshData> _hairMesh, int32_t _numberOfInstance)
    : hairMesh(std::move(_hairMesh)), numberOfInstance(_numberOfInstance) {}

void HairMeshPool::OnCreate() {
    SceneSingle<HairMeshPool>::OnCreate();
    PoolStatics& p = P();
    // A replaced pool's strands go with its node; the new pool starts its own list.
    p.s_hairMeshes.clear();
    p.s_hairMesh = hairMesh;
    p.s_numberOfInstance = numberOfInstance;
    p.sc_transform = Engine::Ref<Engine::Node>(&GetNode());
    p.created = 0;
    p.warnedEmpty = false;
    if (!hairMesh.IsSet()) {
        Engine::Log::Error("The strand pool has no strand template: heads will have no hair");
        p.s_numberOfInstance = 0;
        return;
    }
    for (int32_t i = 0; i < numberOfInstance; ++i) {
        HairMesh* mesh = CreateHairMesh(&GetNode());
        if (!mesh) {
            // The count was set to the full request before the loop, so it is lowered to what was
            // really made: if 100 are asked for and the 41st fails, 40 remain.
            p.s_numberOfInstance = static_cast<int32_t>(p.s_hairMeshes.size());
            return;
        }
        mesh->GetNode().SetActive(false);
        p.s_hairMeshes.emplace_back(mesh);
    }
}

void HairMeshPool::OnDestroy() {
    // Read before the base class does its own teardown, which could change the answer. A pool that
    // has been replaced must leave the shared list alone, since its successor is using it.
    bool registered = instance() == this;
    SceneSingle<HairMeshPool>::OnDestroy();
    if (registered) {
        P().s_hairMeshes.clear();
        P().sc_transform.Reset();
        P().s_numberOfInstance = 0;
    }
}

HairMesh* HairMeshPool::Spawn() {
    PoolStatics& p = P();
    // Strands destroyed with their owner since they were given back are skipped.
    while (p.s_numberOfInstance > 0 && !p.s_hairMeshes.empty()) {
        // Copied, not referenced, because pop_front destroys the element.
        Engine::Ref<HairMesh> ref = p.s_hairMeshes.front();
        p.s_hairMeshes.pop_front();
        --p.s_numberOfInstance;
        if (HairMesh* mesh = ref.Get(); mesh && !mesh->IsDestroying()) {
            mesh->GetNode().SetActive(true);
            return mesh;
        }
    }
    // Brings the count back in line with the list when the two have drifted apart.
    p.s_numberOfInstance = static_cast<int32_t>(p.s_hairMeshes.size());
    if (!p.s_hairMesh.IsSet()) {
        Engine::Log::Error("No strand pool is set up: no strand can be spawned");
        return nullptr;
    }
    if (!p.warnedEmpty) {
        // Strands made while playing are what the pool is there to avoid: say how many it had.
        p.warnedEmpty = true;
        Engine::Log::Warning("The strand pool ran out after " + std::to_string(p.created) +
                             " strands: new ones are created while playing; give the pool more");
    }
    // Despawn later files this strand with the others, so the pool can grow beyond its authored
    // size.
    return CreateHairMesh(nullptr);
}

// A strand must be given back once per Spawn: the list is not searched for duplicates, and a
// second entry would hand the same strand to two users.
void HairMeshPool::Despawn(HairMesh* _hairMesh) {
    if (!_hairMesh || _hairMesh->IsDestroying() || _hairMesh->GetNode().IsDestroying())
        return;
    PoolStatics& p = P();
    Engine::Node* poolNode = p.sc_transform.Get();
    if (!poolNode || poolNode->IsDestroying()) {
        // Without a pool there is nowhere to keep it.
        _hairMesh->GetNode().Destroy();
        return;
    }
    // Leaving the pattern's node keeps the strand from being destroyed along with it.
    _hairMesh->SetParent(poolNode);
    _hairMesh->GetNode().SetActive(false);
    p.s_hairMeshes.emplace_back(_hairMesh);
    ++p.s_numberOfInstance;
}

int32_t HairMeshPool::NumberOfInstance() {
    return P().s_numberOfInstance;
}

int32_t HairMeshPool::CreatedCount() {
    return P().created;
}

const std::deque<Engine::Ref<HairMesh>>& HairMeshPool::FreeHairMeshes() {
    return P().s_hairMeshes;
}

}  // namespace Games
