#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "characters/hair_mesh.h"
#include "engine/scene/template.h"
#include "framework/core/scene_single.h"

namespace Games {

// The game scene's strands, created up front so that building a head creates none. Free
// strands wait hidden under the pool's node and are handed out first in, first out.
class HairMeshPool : public Vesk::SceneSingle<HairMeshPool> {
  public:
    static constexpr std::string_view kClassName = "Games.HairMeshPool";

    explicit HairMeshPool(Engine::Template<HairMeshData> _hairMesh = {},
                          int32_t _numberOfInstance = 1);

    // Authored: the strand template and how many strands to create in advance.
    Engine::Template<HairMeshData> hairMesh;
    int32_t numberOfInstance = 1;

    // A visible strand: the oldest free one, or a new one (not parented) when none is free.
    static HairMesh* Spawn();
    // Back under the pool, hidden, at the end of the free list.
    static void Despawn(HairMesh* _hairMesh);

    // Strands free in the pool now, and strands created since the pool was made (including
    // those an empty pool had to create).
    static int32_t NumberOfInstance();
    static int32_t CreatedCount();
    static const std::deque<Engine::Ref<HairMesh>>& FreeHairMeshes();

  protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Games
