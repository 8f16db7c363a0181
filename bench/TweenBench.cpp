// The tween system's cost: many running position tweens updated per frame, and creating then
// completing tweens and sequences, with a count of heap allocations that should read 0 per tween
// once the pool has grown.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCount.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<Engine::Transform*> CreateBoxes(Engine::World& world, int count) {
    std::vector<Engine::Transform*> boxes;
    boxes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) boxes.push_back(&world.CreateObject("Box").GetTransform());
    return boxes;
}

// Endless yoyos, so every tween is still running in every measured frame.
void BM_UpdateRunningPositionTweens(benchmark::State& state) {
    Engine::World world;
    const std::vector<Engine::Transform*> boxes = CreateBoxes(world, static_cast<int>(state.range(0)));
    for (size_t i = 0; i < boxes.size(); ++i) {
        const float spread = static_cast<float>(i % 100);
        Engine::Tweens::Move(*boxes[i], {spread, 1.0f, -spread}, 0.5f + spread * 0.01f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine);
    }
    world.Step(kFrame);
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        ++frames;
    }
    // Read before SetItemsProcessed, which allocates its own counter.
    const long long allocations = Bench::AllocationCount() - before;
    state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateRunningPositionTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A burst of short tweens with completion callbacks, created and finished every frame.
void BM_CreateAndCompleteTweens(benchmark::State& state) {
    Engine::World world;
    const std::vector<Engine::Transform*> boxes = CreateBoxes(world, static_cast<int>(state.range(0)));
    int completions = 0;
    const auto burst = [&] {
        for (Engine::Transform* box : boxes) {
            Engine::Tweens::Move(*box, {1.0f, 2.0f, 3.0f}, 0.0f)
                .SetEase(Engine::Ease::OutBack)
                .OnComplete([&completions] { ++completions; });
        }
        world.Step(kFrame);
    };
    burst();   // grows the pool
    const long long before = Bench::AllocationCount();
    for (auto _ : state) burst();
    const long long allocations = Bench::AllocationCount() - before;
    state.counters["allocations/tween"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(completions);
}
BENCHMARK(BM_CreateAndCompleteTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Pickup-style sequences: a jump, a joined shrink and a callback, created and finished every frame.
void BM_CreateAndCompleteSequences(benchmark::State& state) {
    Engine::World world;
    const std::vector<Engine::Transform*> boxes = CreateBoxes(world, static_cast<int>(state.range(0)));
    int collected = 0;
    const auto burst = [&] {
        for (Engine::Transform* box : boxes) {
            Engine::Tweens::CreateSequence()
                .Append(Engine::Tweens::Jump(*box, {0.0f, 0.0f, 1.0f}, 1.0f, 1, 0.0f))
                .Join(Engine::Tweens::Scale(*box, 0.0f, 0.0f))
                .AppendCallback([&collected] { ++collected; });
        }
        world.Step(kFrame);
    };
    burst();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) burst();
    const long long allocations = Bench::AllocationCount() - before;
    state.counters["allocations/sequence"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(collected);
}
BENCHMARK(BM_CreateAndCompleteSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Killing one object's tweens by its transform, as a resource does before each new flight, among
// many running ones: the time per kill should not grow with the tweens running.
void BM_KillByTargetAmongRunning(benchmark::State& state) {
    Engine::World world;
    const std::vector<Engine::Transform*> boxes = CreateBoxes(world, static_cast<int>(state.range(0)));
    for (Engine::Transform* box : boxes) Engine::Tweens::Move(*box, {1.0f, 2.0f, 3.0f}, 1e6f);
    world.Step(kFrame);
    size_t next = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        Engine::Transform& box = *boxes[next];
        next = (next + 1) % boxes.size();
        benchmark::DoNotOptimize(Engine::Tweens::Kill(box));
        Engine::Tweens::Move(box, {1.0f, 2.0f, 3.0f}, 1e6f);
        if (next % 512 == 0) {
            // Killed slots come back at the tweens phase; the frame itself is not what is measured.
            state.PauseTiming();
            world.Step(kFrame);
            state.ResumeTiming();
        }
    }
    const long long allocations = Bench::AllocationCount() - before;
    state.counters["allocations/kill"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    world.Step(kFrame);
}
BENCHMARK(BM_KillByTargetAmongRunning)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
