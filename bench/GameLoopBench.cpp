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

#include "app/GameContent.h"
#include "app/LaunchOptions.h"
#include "app/RunCounters.h"
#include "app/RunReport.h"
#include "app/ServiceOptions.h"
#include "app/autoplay/AutoPlayer.h"
#include "bench/support/AllocationCount.h"
#include "bench/support/AllocationStacks.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/PreferenceStore.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/GameScenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLoadFrames = 120;     // the loader scene, the level's build and the tap to play
constexpr int kSteadyFrom = 2000;
constexpr int kSteadyFrames = 4000;
constexpr std::uint64_t kSeed = 17;

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class GameRun {
public:
    explicit GameRun(int level)
        : _folder(std::filesystem::temp_directory_path() /
                  ("leashbound-bench-" + std::to_string(::getpid()) + "-" + std::to_string(level))) {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Engine::Random::InitSeed(kSeed);
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        App::RegisterGameContent();
        _device = std::make_unique<Engine::Device>(_folder);
        _store = Engine::PreferenceStore::Open(_folder / "preferences.db");
        Engine::PreferenceStore::SetCurrent(_store.get());
        Infrastructure::Statistics::SetCurrentLevelIndex(level);
        App::LaunchOptions options;
        options.headless = true;
        options.autoplay = true;
        App::ApplyServiceOptions(options, true, *_device);
        _world = std::make_unique<Engine::World>();
        Game::RegisterGameScenes(*_world);
        _world->Scenes().LoadScene(Game::kLoaderScene);
    }

    ~GameRun() {
        _world->Quit();
        _world.reset();
        App::EndServiceOptions();
        Engine::PreferenceStore::SetCurrent(nullptr);
        _store.reset();
        std::filesystem::remove_all(_folder);
    }

    struct FrameCost {
        double seconds = 0.0;      // wall clock
        double cpuSeconds = 0.0;   // the game thread's processor time
    };

    // One frame as the executable steps it; returns what the simulation took.
    FrameCost Frame() {
        _player.Play(*_world);
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        _world->Step(kFrame);
        _counters.Observe(*_world);
        _store->FlushIfDue(_world->GetTime().unscaledTime);
        return {std::chrono::duration<double>(Clock::now() - start).count(), ThreadCpuSeconds() - cpuStart};
    }

    int FrameCount() const { return _world->GetTime().frameCount; }
    double Report(const char* member) const {
        return App::BuildRunReport(*_world, &_counters, kSeed).value(member, 0.0);
    }
    int SaveCount() const { return _store->SaveCount(); }

private:
    std::filesystem::path _folder;
    std::unique_ptr<Engine::Device> _device;
    std::unique_ptr<Engine::PreferenceStore> _store;
    std::unique_ptr<Engine::World> _world;
    App::AutoPlayer _player;
    App::RunCounters _counters;
};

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

} // namespace

BENCHMARK_MAIN();
