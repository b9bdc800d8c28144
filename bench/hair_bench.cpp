// Budgets: laying out a 12-unit head of about 600 strands (HairPattern::Generate, one call on
// one frame) stays under 1 ms; giving them back (DestroyGenerateHair) under 500 µs; and once
// the pool is warm neither creates a strand ("created" stays 0). Most of both goes to moving
// strand nodes between the pool's and the pattern's child lists.
#include <benchmark/benchmark.h>

#include <cmath>

#include "characters/character.h"
#include "characters/character_template.h"
#include "characters/hair_mesh_pool.h"
#include "engine/core/reset.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace {

using Engine::Color32;

std::shared_ptr<Engine::Render::Sprite> Readable(const Engine::Image& _image, float _ppu) {
    Engine::Render::TextureOptions options;
    options.readable = true;
    return Engine::Render::Sprite::Create(Engine::Render::Texture::FromImage(_image, options),
                                          _ppu);
}

Engine::Image Disc(int _size, float _radius, Color32 _c) {
    Engine::Image image;
    image.width = image.height = _size;
    image.pixels.assign(static_cast<size_t>(_size) * _size, {});
    const float c = _size * 0.5f;
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            if (std::hypot(x + 0.5f - c, y + 0.5f - c) <= _radius)
                image.At(x, y) = _c;
        }
    }
    return image;
}

// A customer with a 12-unit pattern at 100 px a unit (a shipped pattern's size): cut on the
// left, keep on the right, and a face disc in the lower middle that hair avoids.
Games::Character* Customer() {
    Engine::Image pattern;
    pattern.width = pattern.height = 1200;
    pattern.pixels.assign(1200u * 1200u, {0, 60, 40, 255});
    for (int y = 0; y < 1200; ++y) {
        for (int x = 0; x < 600; ++x)
            pattern.At(x, y).r = 255;
    }
    Games::CharacterData data;
    auto part = Readable(Disc(64, 30.0f, {200, 160, 140, 255}), 100.0f);
    data.torsos = data.clothes = data.cranes = data.noses = data.arms = data.hands = {part};
    data.faces = {Readable(Disc(300, 140.0f, {240, 200, 170, 255}), 100.0f)};
    auto mood = std::make_shared<Games::Eye>();
    mood->sad3 = mood->sad2 = mood->sad1 = mood->normal = mood->happy1 = mood->happy2 =
        mood->happy3 = mood->closed = part;
    data.eyes = {mood};
    data.eyebrows = data.mouths = {mood};
    data.layout.face.position = {0.0f, -4.0f, 0.0f};
    Games::HairPatternData hair;
    hair.name = "bench";
    hair.patternImage = Readable(pattern, 100.0f);
    data.hairPatterns = {hair};
    data.hairColors = {Engine::ColorGradient::Between(Engine::Color::FromHex(0xF2B05E),
                                                      Engine::Color::FromHex(0x7A4A2A))};
    return Games::Character::GenerateCharacter(Games::MakeCharacterTemplate("bench", data), {},
                                               nullptr, Games::CharacterParts::Pick(data));
}

struct Head {
    Games::Character* character = nullptr;
    Games::HairPattern* pattern = nullptr;
};

Head WarmHead() {
    Engine::ResetAll();
    Games::HairMeshData strand;
    strand.sprite = Readable(Disc(100, 48.0f, {255, 255, 255, 255}), 100.0f);
    Engine::Node::Create("HairMeshPool")
        ->AddComponent<Games::HairMeshPool>(Games::HairMesh::MakeTemplate(strand), 800);
    Head head;
    head.character = Customer();
    head.pattern = head.character->GetHairPattern();
    return head;
}

void BM_HairPatternGenerate(benchmark::State& state) {
    Head head = WarmHead();
    const int created = Games::HairMeshPool::CreatedCount();
    size_t strands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        head.pattern->DestroyGenerateHair();
        head.character->ResetCharacter();  // empties the customer's lists
        head.pattern->DestroyGenerateHair();
        state.ResumeTiming();
        head.pattern->Generate(head.character, Games::HairPattern::HairTypes::Hair);
        strands = head.pattern->HairMeshes().size();
    }
    state.counters["strands"] = static_cast<double>(strands);
    state.counters["created"] = Games::HairMeshPool::CreatedCount() - created;
}
BENCHMARK(BM_HairPatternGenerate)->Unit(benchmark::kMicrosecond);

void BM_DestroyGenerateHair(benchmark::State& state) {
    Head head = WarmHead();
    const int created = Games::HairMeshPool::CreatedCount();
    size_t strands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        head.character->ResetCharacter();  // a fresh head from the warm pool
        strands = head.pattern->HairMeshes().size();
        state.ResumeTiming();
        head.pattern->DestroyGenerateHair();
    }
    state.counters["strands"] = static_cast<double>(strands);
    state.counters["created"] = Games::HairMeshPool::CreatedCount() - created;
}
BENCHMARK(BM_DestroyGenerateHair)->Unit(benchmark::kMicrosecond);

}  // namespace
