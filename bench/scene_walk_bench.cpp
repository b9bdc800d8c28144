// Budget: the per-frame walk of 5,000 stepping components stays under 0.2 ms.
#include <benchmark/benchmark.h>

#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

// Does next to nothing in its frame step, so the time measured is mostly that of the walk itself.
class Spinner : public Engine::Component {
public:
    uint8_t Steps() const override { return Engine::kStepFrame; }
    void OnFrame() override { angle += 1.0f; }
    float angle = 0.0f;
};

void BM_FrameWalk(benchmark::State& state) {
    Engine::ResetAll();
    Engine::Node* root = Engine::Node::Create("root");
    for (int i = 0; i < state.range(0); ++i) {
        Engine::Node::Create("n", root)->AddComponent<Spinner>();
    }
    Engine::World& world = Engine::World::Get();
    // Runs before the timed loop, so that starting the components is not counted as part of a
    // steady walk.
    world.FrameWalk();  // start them
    for (auto _ : state) world.FrameWalk();
    Engine::ResetAll();
}
BENCHMARK(BM_FrameWalk)->Arg(5000);

}  // namespace
