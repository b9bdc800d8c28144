#include "characters/salon_scenery.h"

#include <string>
#include <vector>

#include "characters/character_camera.h"
#include "characters/decors.h"
#include "characters/hair_mesh.h"
#include "characters/hair_mesh_pool.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"
#include "framework/cameras/vesk_camera.h"
#include "game/data_reader.h"

namespace Games {
namespace {

// The backdrops of the rotation, one a level, are authored in this file. Each is painted at
// 50 px a unit: 26 x 36 units, enough to fill the view at every framed ratio. Readable, since
// its hue is rotated on the CPU; loaded later, since only the one shown keeps its pixels.
constexpr const char* kDecorPath = "characters/parts/decor.json";
constexpr const char* kFallbackBackground = "art/decor/salon.png";
constexpr Engine::Vector3 kBackgroundPosition{0.0f, -1.5f, 10.0f};
constexpr int kBackgroundOrder = -100;

// Framing: a 9:16 phone sees about 16 units across (size 14.4), the head about 70 % of it;
// taller screens widen the view so the head still fits, wider ones (tablets) tighten it so the
// head stays large. The view sits high enough that the top of the hair, where many jobs are,
// starts below the progress bar at every shape; the backdrop is raised to fill that top.
constexpr Vesk::Range kRatioRange{0.45f, 0.75f};
constexpr Vesk::Range kSizeRange{15.5f, 12.5f};
constexpr Vesk::Range kHeightRange{-0.8f, 3.6f};

// Strands: one unit across, white so the hair material tints them. The pool holds more than
// the fullest head and beard of the cast, so playing never creates a strand.
constexpr const char* kStrand = "art/characters/strand.png";
constexpr int32_t kStrandPoolSize = 900;

}  // namespace

SalonBackdrops ReadSalonBackdrops() {
    SalonBackdrops backdrops;
    if (auto json = ReadScreenValues(kDecorPath, "salon decor")) {
        DataReader reader(*json, kDecorPath);
        reader.Read("backgrounds", backdrops.paths);
        reader.Read("pixelsPerUnit", backdrops.pixelsPerUnit, 1.0f, 1000.0f);
        reader.Read("numberOfColor", backdrops.numberOfColor);
    }
    if (backdrops.paths.empty()) {
        Engine::Log::Warning(std::string(kDecorPath) + " lists no backgrounds: " +
                             kFallbackBackground + " is shown at every level");
        backdrops.paths = {kFallbackBackground};
    }
    return backdrops;
}

SalonScenery BuildSalonScenery() {
    SalonScenery scenery;
    Engine::CreationBatch batch;

    Engine::Node* camera = Engine::Node::Create("Main Camera");
    camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* main = camera->AddComponent<Engine::Render::Camera>();
    main->orthographicSize = 15.0f;
    main->backgroundColor = Engine::Color::FromHex(0x2B2233);
    main->MakeMain();
    auto* brain = camera->AddComponent<Engine::Render::CameraBrain>();
    brain->defaultBlend = 0.0f;
    camera->AddComponent<Vesk::VeskCamera>();
    scenery.mainCamera = camera;

    Engine::Node* rig = Engine::Node::Create("Character Camera");
    auto* virtualCamera = rig->AddComponent<Engine::Render::VirtualCamera>();
    virtualCamera->orthographicSize = 15.0f;
    auto* framing = rig->AddComponent<CharacterCamera>();
    framing->virtualCamera = virtualCamera;
    framing->ratioRange = kRatioRange;
    framing->sizeRange = kSizeRange;
    framing->heightRange = kHeightRange;
    scenery.characterCamera = framing;

    Engine::Node* background = Engine::Node::Create("Background");
    background->SetLocalPosition(kBackgroundPosition);
    auto* renderer = background->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->sortingOrder = kBackgroundOrder;

    const SalonBackdrops backdrops = ReadSalonBackdrops();
    std::vector<std::shared_ptr<Engine::Render::Sprite>> sprites;
    for (const std::string& path : backdrops.paths) {
        if (auto sprite = Engine::Render::Textures::LoadSpriteLater(path, backdrops.pixelsPerUnit,
                                                                    {0.5f, 0.5f}, true))
            sprites.push_back(std::move(sprite));
    }
    auto* decors = Engine::Node::Create(std::string(Decors::kClassName))->AddComponent<Decors>();
    decors->backgroundSpriteRenderer = renderer;
    decors->backgroundSprites = std::move(sprites);
    decors->numberOfColor = backdrops.numberOfColor;
    scenery.decors = decors;

    HairMeshData strand;
    strand.sprite = Engine::Render::Textures::LoadSprite(kStrand, 100.0f, {0.5f, 0.5f}, true);
    scenery.hairMeshPool =
        Engine::Node::Create(std::string(HairMeshPool::kClassName))
            ->AddComponent<HairMeshPool>(HairMesh::MakeTemplate(strand), kStrandPoolSize);
    return scenery;
}

void PreloadSceneryArt(int32_t _level) {
    const SalonBackdrops backdrops = ReadSalonBackdrops();
    const int count = static_cast<int>(backdrops.paths.size());
    Engine::Render::Textures::Preload(
        {{backdrops.paths[static_cast<size_t>(((_level % count) + count) % count)], true},
         {kStrand, true}});
}

}  // namespace Games
