// Budgets: the per-frame walk of 5,000 stepping components stays under 0.2 ms; destroying
// 4,800 objects (each a node with a sprite and a component that steps
// every frame and every physics step) takes at most 2 ms, and the cost grows linearly with the
// count; in a scene of 5,000 stepping components, a frame that spawns one node (and destroys
// the one spawned the frame before) costs at most 10 % more than a frame that does not.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

class Stepper : public Engine::Component {
  public:
    uint8_t Steps() const override { return Engine::kStepFrame | Engine::kStepPhysics; }
    void OnFrame() override { angle += 1.0f; }
    void OnPhysicsStep() override { angle -= 0.5f; }
    float angle = 0.0f;
};

class Spinner : public Engine::Component {
  public:
    uint8_t Steps() const override { return Engine::kStepFrame; }
    void OnFrame() override { angle += 1.0f; }
    float angle = 0.0f;
};

void BM_DestroyObjects(benchmark::State& _state) {
    Engine::ResetAll();
    Engine::World& world = Engine::World::Get();
    const int count = static_cast<int>(_state.range(0));
    std::vector<Engine::Node*> objects;
    for (auto _ : _state) {
        _state.PauseTiming();
        Engine::Node* customer = Engine::Node::Create("Customer");
        objects.clear();
        for (int i = 0; i < count; ++i) {
            Engine::Node* strand = Engine::Node::Create("Strand", customer);
            strand->AddComponent<Engine::Render::SpriteRenderer>();
            strand->AddComponent<Stepper>();
            objects.push_back(strand);
        }
        world.PhysicsWalk();
        world.FrameWalk();
        world.LateWalk();
        _state.ResumeTiming();
        for (Engine::Node* strand : objects)
            strand->Destroy();
        customer->Destroy();
        world.EndOfFrame();
    }
    _state.SetComplexityN(count);
    Engine::ResetAll();
}
BENCHMARK(BM_DestroyObjects)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Arg(4800)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_FrameWalk(benchmark::State& _state) {
    Engine::ResetAll();
    Engine::Node* root = Engine::Node::Create("root");
    for (int i = 0; i < _state.range(0); ++i)
        Engine::Node::Create("n", root)->AddComponent<Spinner>();
    Engine::World& world = Engine::World::Get();
    world.FrameWalk();  // start them
    for (auto _ : _state)
        world.FrameWalk();
    Engine::ResetAll();
}
BENCHMARK(BM_FrameWalk)->Arg(5000);

// 0: a steady frame; 1: the same frame spawning one node.
void BM_FrameWithSpawn(benchmark::State& _state) {
    Engine::ResetAll();
    const bool spawn = _state.range(0) == 1;
    std::vector<Engine::Node*> roots;
    for (int r = 0; r < 10; ++r) {
        Engine::Node* root = Engine::Node::Create("Root");
        roots.push_back(root);
        for (int i = 0; i < 500; ++i)
            Engine::Node::Create("n", root)->AddComponent<Spinner>();
    }
    Engine::Host::RunFrame(1.0f / 60.0f);  // start them
    Engine::Node* previous = nullptr;
    for (auto _ : _state) {
        if (spawn) {
            if (previous)
                previous->Destroy();
            previous = Engine::Node::Create("Spawned", roots[5]);
            previous->AddComponent<Spinner>();
        }
        Engine::Host::RunFrame(1.0f / 60.0f);
    }
    Engine::ResetAll();
}
BENCHMARK(BM_FrameWithSpawn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
