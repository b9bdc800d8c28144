// Budget: 2,000 running tweens (some in sequences) step through one frame with no heap
// allocation at all; the "allocations" counter must stay 0.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/core/reset.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace {

float g_values[Engine::Tweens::kTweenCapacity];

void BM_TweenFrame(benchmark::State& state) {
    Engine::ResetAll();
    namespace Tweens = Engine::Tweens;
    const int sequences = 200;
    int made = 0;
    // Sequences of three tweens each (every other one a yoyo, so turning points are counted
    // too), then plain endless tweens up to the capacity.
    for (int s = 0; s < sequences; ++s) {
        Engine::Tween seq = Tweens::Sequence();
        for (int k = 0; k < 3; ++k) {
            float* v = &g_values[made++];
            seq.Append(Tweens::FromTo(0.0f, 1.0f, 0.5f, [v](float x) {
                           *v = x;
                       }).SetEase(Engine::Ease::OutBack));
        }
        seq.SetLoops(-1, s % 2 ? Engine::LoopType::Yoyo : Engine::LoopType::Restart);
        ++made;
    }
    for (; made < Tweens::kTweenCapacity; ++made) {
        float* v = &g_values[made];
        Tweens::FromTo(0.0f, 1.0f, 1.0f, [v](float x) { *v = x; })
            .SetEase(static_cast<Engine::Ease>(made % static_cast<int>(Engine::Ease::Count)))
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Engine::Time::BeginFrame(1.0f / 60.0f);
    Tweens::Update();  // first pass: sequences lay out their steps
    long before = Bench::Allocations();
    for (auto _ : state) {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        Tweens::Update();
        benchmark::DoNotOptimize(g_values);
    }
    long allocations = Bench::Allocations() - before;
    state.counters["tweens"] = Tweens::ActiveCount();
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0)
        state.SkipWithError("the tween pass allocated");
    Engine::ResetAll();
}
BENCHMARK(BM_TweenFrame);

}  // namespace
