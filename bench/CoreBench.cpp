// The frame loop's own cost: per-frame calls on many components, routine resumption, event
// raises and handle checks, and proof that a steady-state frame allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCount.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace {

// Does one small addition per frame, so the measured time is mostly the cost of reaching Update.
class Spinner : public Engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += GetWorld().GetTime().deltaTime; }
};

// Overrides nothing, which shows what components cost when they have no per-frame work.
class Idle : public Engine::Component {};

class Waiter : public Engine::Component {
public:
    int resumes = 0;
    void Start() override { StartRoutine(Loop()); }

private:
    // Never finishes: it counts once, then suspends until the next frame, so every waiting
    // component gives one resumption per frame.
    Engine::Routine Loop() {
        while (true) {
            ++resumes;
            co_await Engine::NextFrame{};
        }
    }
};

template <typename T>
void Populate(Engine::World& world, int count) {
    for (int i = 0; i < count; ++i) world.CreateObject("Object").AddComponent<T>();
    world.Step(1.0f / 60.0f);   // creation frame: Start calls and first list growth
}

void BM_UpdateCalls(benchmark::State& state) {
    Engine::World world;
    Populate<Spinner>(world, static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step(1.0f / 60.0f);
    // Items are frames times components, so the reported rate is per component: 600 frames of 1000
    // components make 600000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateCalls)->Arg(1000)->Arg(10000);

void BM_ComponentsWithoutHooks(benchmark::State& state) {
    Engine::World world;
    Populate<Idle>(world, static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComponentsWithoutHooks)->Arg(10000);

void BM_RoutineResumes(benchmark::State& state) {
    Engine::World world;
    Populate<Waiter>(world, static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResumes)->Arg(1000)->Arg(10000);

// One raise to `range` handlers, half connected and half subscribed; allocations/raise reads 0.
void BM_EventRaise(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Engine::Connection> connections;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 2 == 0) connections.push_back(event.Connect([&sum](int value) { sum += value; }));
        else event.Subscribe([&sum](int value) { sum -= value; });
    }
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocations/raise"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64);

// Reading many handles, as a frame of game code does: each check is one look at the shared token.
void BM_RefChecks(benchmark::State& state) {
    Engine::World world;
    std::vector<Engine::Ref<Idle>> refs;
    for (int i = 0; i < state.range(0); ++i) refs.emplace_back(world.CreateObject("Object").AddComponent<Idle>());
    for (auto _ : state) {
        int alive = 0;
        for (const Engine::Ref<Idle>& ref : refs) alive += ref ? 1 : 0;
        benchmark::DoNotOptimize(alive);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefChecks)->Arg(1000);

// Copying handles, as containers of targets do.
void BM_RefCopies(benchmark::State& state) {
    Engine::World world;
    std::vector<Engine::Ref<Idle>> refs;
    for (int i = 0; i < state.range(0); ++i) refs.emplace_back(world.CreateObject("Object").AddComponent<Idle>());
    std::vector<Engine::Ref<Idle>> copies(refs.size());
    for (auto _ : state) {
        for (size_t i = 0; i < refs.size(); ++i) copies[i] = refs[i];
        benchmark::DoNotOptimize(copies.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefCopies)->Arg(1000);

// Counts heap allocations over steady-state frames; the figure to read is allocations/frame = 0.
void BM_SteadyStateAllocations(benchmark::State& state) {
    Engine::World world;
    Populate<Spinner>(world, 1000);
    Populate<Waiter>(world, 1000);
    // Untimed frames on top of the creation steps, so storage that is still growing can settle
    // before counting starts.
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    // Taken after the setup, so the difference below leaves out whatever building the world
    // allocated.
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    // Divided as doubles, so even rare allocations show: 3 in 1000 frames read as 0.003, where
    // integer division would give 0.
    state.counters["allocations/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyStateAllocations);

} // namespace

BENCHMARK_MAIN();
