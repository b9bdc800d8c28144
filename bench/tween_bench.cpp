// Budgets: 2,000 running tweens (some in sequences) step through one frame in at most 50 us
// with no heap allocation at all (the "allocations" counter must stay 0); 20 live tweens in a
// pool that once held 10,000 cost at most 2 us a frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/core/reset.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace {

float g_values[Engine::Tweens::kTweenCapacity];

// The timed tween passes; reports the live tweens and the allocations the passes made.
long TimedPasses(benchmark::State& _state) {
    long allocations = 0;
    for (auto _ : _state) {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        long before = Bench::Allocations();
        Engine::Tweens::Update();
        allocations += Bench::Allocations() - before;
        benchmark::DoNotOptimize(g_values);
    }
    _state.counters["tweens"] = Engine::Tweens::ActiveCount();
    _state.counters["allocations"] = static_cast<double>(allocations);
    return allocations;
}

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
    if (TimedPasses(state) != 0)
        state.SkipWithError("the tween pass allocated");
    Engine::ResetAll();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// A burst of 10,000 short tweens has come and gone; 20 endless ones remain.
void BM_TweenFrameAfterSpike(benchmark::State& state) {
    Engine::ResetAll();
    namespace Tweens = Engine::Tweens;
    for (int i = 0; i < 10000; ++i) {
        float* v = &g_values[i % Tweens::kTweenCapacity];
        Tweens::FromTo(0.0f, 1.0f, 0.1f, [v](float x) { *v = x; });
    }
    for (int i = 0; i < 20; ++i) {
        float* v = &g_values[i];
        Tweens::FromTo(0.0f, 1.0f, 1.0f, [v](float x) {
            *v = x;
        }).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (int frame = 0; frame < 30; ++frame) {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        Tweens::Update();
    }
    if (Tweens::ActiveCount() != 20)
        state.SkipWithError("the burst did not end");
    TimedPasses(state);
    Engine::ResetAll();
}
BENCHMARK(BM_TweenFrameAfterSpike)->Unit(benchmark::kMicrosecond);

}  // namespace
