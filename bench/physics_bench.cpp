// Budgets: a cutting step's circle cast against a customer's colliders stays under 2 µs; a
// point-in-face-outline test under 0.2 µs; building a face outline from 512 px art (done once
// per customer) under 10 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/reset.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "framework/physics/node_extensions_physics.h"

namespace {

Engine::Image DiscArt(int _size) {
    Engine::Image img;
    img.width = img.height = _size;
    img.pixels.resize(static_cast<size_t>(_size) * _size);
    const float c = _size * 0.5f, r = _size * 0.45f;
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            // Gives the disc a soft edge one pixel wide. For size 512 the radius is 230.4: a pixel
            // centre at distance 229.9 or less is opaque, one at 230.4 gets alpha 0.5 (stored as
            // 127), and one from 230.9 on is clear.
            float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            img.At(x, y) = {230, 180, 150, static_cast<uint8_t>(a * 255)};
        }
    }
    return img;
}

const Engine::SpriteFrame kFrame{{0.5f, 0.5f}, 100.0f};

void BM_CircleCastCustomer(benchmark::State& state) {
    // Resetting at both ends keeps this benchmark's nodes apart from those of the others, which
    // use the same engine state.
    Engine::ResetAll();
    Engine::Node* face = Engine::Node::Create("face");
    Vesk::NodeExtensions::AddPolygonCollider2D(*face, DiscArt(512), kFrame, 0.5f, 0.05f);
    for (int i = 0; i < 8; ++i) {
        Engine::Node* hat = Engine::Node::Create("hat");
        // Matches the 1u << 10 mask passed to the cast below. The face is not given this layer.
        hat->SetLayer(10);
        hat->SetLocalPosition({-4.0f + i, 3.0f, 0});
        hat->AddComponent<Engine::BoxCollider2D>()->SetSize({0.8f, 0.5f});
    }
    // One list serves every cast. Its room for 16 is more than the eight hats need, so growing it
    // does not enter the timing.
    std::vector<Engine::CastHit2D> hits;
    hits.reserve(16);
    float x = -5.0f;
    for (auto _ : state) {
        // The start moves from -5 to just past 5 in steps of 0.1 and then jumps back, so the
        // result averages about a hundred positions along the row of hats.
        x = x > 5.0f ? -5.0f : x + 0.1f;
        benchmark::DoNotOptimize(
            Engine::Physics2D::CircleCast({x, 2.0f}, 2.5f, {1, 0.5f}, 0.3f, 1u << 10, hits));
    }
    Engine::ResetAll();
}
BENCHMARK(BM_CircleCastCustomer);

void BM_PointInFaceOutline(benchmark::State& state) {
    Engine::ResetAll();
    Engine::Node* face = Engine::Node::Create("face");
    auto* outline =
        Vesk::NodeExtensions::AddPolygonCollider2D(*face, DiscArt(512), kFrame, 0.5f, 0.05f);
    float x = -3.0f;
    for (auto _ : state) {
        // Some 600 points along y = 0.3 are tested in turn, so the figure does not rest on one
        // lucky or unlucky point.
        x = x > 3.0f ? -3.0f : x + 0.01f;
        benchmark::DoNotOptimize(outline->OverlapPoint({x, 0.3f}));
    }
    Engine::ResetAll();
}
BENCHMARK(BM_PointInFaceOutline);

void BM_FaceOutlineBuild(benchmark::State& state) {
    // Drawn once outside the loop, so only the outlining is timed. It uses the same art and
    // numbers as the colliders above, but needs no node and so no reset.
    Engine::Image art = DiscArt(512);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Vesk::NodeExtensions::InsetSpriteOutline(art, kFrame, 0.5f, 0.05f));
    }
}
BENCHMARK(BM_FaceOutlineBuild)->Unit(benchmark::kMillisecond);

}  // namespace
