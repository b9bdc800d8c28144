// Budget: one physics-step sweep of the cutting tool over a 600-strand head along a 3-unit
// segment stays under 2 µs and makes no heap allocation at all ("allocations" stays 0). The
// segment runs just above the hair line, so every strand is tested, a band of strands to keep
// raises the warning, and nothing is cut: every iteration does the same work.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "characters/character.h"
#include "characters/character_template.h"
#include "characters/hair_mesh_pool.h"
#include "cutters/cutter.h"
#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/preview_level.h"

namespace {

using CutType = Games::HairMesh::CutTypes;

class BenchCutter : public Games::Cutter {
  public:
    void OnStartCutting() override {}
    void OnStopCutting() override {}
};

std::shared_ptr<Engine::Render::Sprite> Pixel() {
    Engine::Image image;
    image.width = image.height = 1;
    image.pixels.assign(1, {255, 255, 255, 255});
    return Engine::Render::Sprite::Create(Engine::Render::Texture::FromImage(image, {}), 1.0f);
}

// A bald customer; then 600 strands on a 24 × 25 grid of half units (a 12-unit head): to cut
// on the left, to keep on the right, a few undefined ones between.
Games::Character* Head() {
    Games::HairMeshData strand;
    strand.sprite = Pixel();
    Engine::Node::Create("HairMeshPool")
        ->AddComponent<Games::HairMeshPool>(Games::HairMesh::MakeTemplate(strand), 600);
    Games::CharacterData data;
    auto part = Pixel();
    data.torsos = data.clothes = data.cranes = data.faces = data.noses = data.arms =
        data.hands = {part};
    auto mood = std::make_shared<Games::Eye>();
    mood->sad3 = mood->sad2 = mood->sad1 = mood->normal = mood->happy1 = mood->happy2 =
        mood->happy3 = mood->closed = part;
    data.eyes = {mood};
    data.eyebrows = data.mouths = {mood};
    data.hairColors = {
        Engine::ColorGradient::Between(Engine::Color::White(), Engine::Color::Black())};
    return Games::Character::GenerateCharacter(Games::MakeCharacterTemplate("bench", data), {},
                                               nullptr, Games::CharacterParts::Pick(data));
}

void AddHair(Games::Character* _head) {
    for (int column = 0; column < 24; ++column) {
        for (int row = 0; row < 25; ++row) {
            CutType type = column < 11   ? CutType::Yes
                           : column < 13 ? CutType::Undefined
                                         : CutType::No;
            Games::HairMesh* mesh = Games::HairMeshPool::Spawn();
            mesh->SetParent(&_head->GetNode());
            mesh->Set(type, Games::HairPattern::HairTypes::Hair,
                      {-6.0f + 0.5f * column, -6.0f + 0.5f * row, 0.0f}, {1, 1, 1}, _head);
        }
    }
}

void BM_CutterSweep600(benchmark::State& state) {
    Engine::ResetAll();
    Games::Character* head = Head();
    Games::Levels::PreviewLevel::Install()->SetCurrentCharacter(head);
    auto* tool = Engine::Node::Create("Tool")->AddComponent<BenchCutter>();
    Engine::Host::RunFrame(0.02f);  // the tool starts: its radii and scratch room
    // 3 units along the top of the head, 1.25 above the last row (at y = 6): strands to keep
    // in reach warn, strands to cut stay out of reach.
    const Engine::Vector2 from{4.0f, 7.25f}, to{7.0f, 7.25f};
    tool->CutHair(from, 0.0f);
    AddHair(head);
    long before = Bench::Allocations();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(tool->CutHair(flip ? to : from, 0.0f));
    }
    long allocations = Bench::Allocations() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["strands"] = static_cast<double>(head->HairMeshes().size());
    state.counters["warned"] = tool->AttentionFeedback() ? 1.0 : 0.0;
    Engine::ResetAll();
}
BENCHMARK(BM_CutterSweep600);

}  // namespace
