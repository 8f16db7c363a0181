// The real game loop with the built-in player, as `leashbound --headless --autoplay --seed N --level L`
// steps it (the player's touches, the world's frame, the run counters, the store's flush), on a fresh save
// folder. The figures to read:
// - allocations/frame: heap allocations on the game thread per frame once play is steady (frames
//   2000 to 6000: hits, catches, cages, pets coming and going; the store's writer thread is not counted);
//   the target is 0. earlyAllocations/frame is the same from the end of the load to frame 2000;
// - worstFrameMs: the longest simulation of one frame (world step and store flush, not the built-in
//   player) from the end of the load on; framesOver1ms counts those over 1 ms. The target is under 1 ms.
//   worstFrameCpuMs is the same in the game thread's processor time, which a busy machine's preemptions
//   do not inflate (a wait for the disk does not show there: gameThreadSyncs does);
// - gameThreadSyncs: disk syncs on the game thread after the load, so store commits made in a frame; 0.
// BM_AutoPlayedLevelBesideRawLibraries plays the level for a while, then times its frames and the same
// number of frames of Bullet and DetourCrowd alone on a copy of its bodies, triggers and agents
// (Bench::RawLibraries); ratio is the game's frame over the libraries' (target 1.5 or less).
// LEASHBOUND_BENCH_ALLOCATION_STACKS=1 prints where the steady frames allocate, the most frequent first;
// LEASHBOUND_BENCH_SLOW_FRAMES=1 prints every frame over 1 ms, to read beside the game's log.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <time.h>
#include <unistd.h>

#include "bench/support/AllocationCount.h"
#include "bench/support/AllocationStacks.h"
#include "bench/support/GameRun.h"
#include "bench/support/BesideRawLibraries.h"

namespace {

using Bench::GameRun;
using Clock = GameRun::Clock;

constexpr float kFrame = GameRun::kFrame;
constexpr int kLoadFrames = 120;     // the loader scene, the level's build and the tap to play
constexpr int kSteadyFrom = 2000;
constexpr int kSteadyFrames = 4000;

struct WorstFrame {
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    int frame = 0;
    int over1ms = 0;
    bool print = std::getenv("LEASHBOUND_BENCH_SLOW_FRAMES") != nullptr;
    void Observe(GameRun::FrameCost cost, int frameIndex) {
        if (cost.seconds > 1e-3) {
            ++over1ms;
            if (print) std::fprintf(stderr, "frame %d took %.2f ms (%.2f ms of processor time)\n", frameIndex,
                                    cost.seconds * 1e3, cost.cpuSeconds * 1e3);
        }
        cpuSeconds = std::max(cpuSeconds, cost.cpuSeconds);
        if (cost.seconds <= seconds) return;
        seconds = cost.seconds;
        frame = frameIndex;
    }
};

void BM_AutoPlayedLevel(benchmark::State& state) {
    const bool printStacks = std::getenv("LEASHBOUND_BENCH_ALLOCATION_STACKS") != nullptr;
    GameRun run(static_cast<int>(state.range(0)));
    while (run.FrameCount() < kLoadFrames) run.Frame();

    WorstFrame worst;
    const long long syncsStart = Bench::ThreadSyncCount();
    const long long earlyStart = Bench::ThreadAllocationCount();
    while (run.FrameCount() < kSteadyFrom) worst.Observe(run.Frame(), run.FrameCount());
    const long long earlyAllocations = Bench::ThreadAllocationCount() - earlyStart;

    if (printStacks) Bench::AllocationStacks::Start();
    const long long steadyStart = Bench::ThreadAllocationCount();
    double simulated = 0.0;
    for (auto _ : state) {
        const GameRun::FrameCost cost = run.Frame();
        simulated += cost.seconds;
        worst.Observe(cost, run.FrameCount());
    }
    const long long steadyAllocations = Bench::ThreadAllocationCount() - steadyStart;
    if (printStacks) Bench::AllocationStacks::StopAndPrint(stderr, 2000);

    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations/frame"] = static_cast<double>(steadyAllocations) / frames;
    state.counters["earlyAllocations/frame"] =
        static_cast<double>(earlyAllocations) / static_cast<double>(kSteadyFrom - kLoadFrames);
    state.counters["simulationUs/frame"] = simulated / frames * 1e6;
    state.counters["worstFrameMs"] = worst.seconds * 1e3;
    state.counters["worstFrameCpuMs"] = worst.cpuSeconds * 1e3;
    state.counters["worstFrameAt"] = worst.frame;
    state.counters["gameThreadSyncs"] = static_cast<double>(Bench::ThreadSyncCount() - syncsStart);
    state.counters["framesOver1ms"] = worst.over1ms;
    state.counters["aliensCaught"] = run.Report("aliensCaught");
    state.counters["cagesOpened"] = run.Report("cagesOpened");
    state.counters["saves"] = run.SaveCount();
}
BENCHMARK(BM_AutoPlayedLevel)->ArgName("level")->Arg(0)->Arg(1)->Iterations(kSteadyFrames)->Unit(benchmark::kMicrosecond);

void BM_AutoPlayedLevelBesideRawLibraries(benchmark::State& state) {
    constexpr int kPlayedFrames = 1800;
    constexpr int kComparedFrames = 600;
    GameRun run(static_cast<int>(state.range(0)));
    while (run.FrameCount() < kPlayedFrames) run.Frame();
    for (auto _ : state) {
        double game = 0.0;
        for (int frame = 0; frame < kComparedFrames; ++frame) game += run.Frame().seconds;
        Bench::ReportBesideRawLibraries(state, run.GetWorld(), game, kComparedFrames, kFrame);
    }
}
BENCHMARK(BM_AutoPlayedLevelBesideRawLibraries)
    ->ArgName("level")
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
