#pragma once
// The game's frame beside the bare libraries' for the same scene: copies `world` into RawLibraries, times
// `frames` of its frames and reports both costs per frame, their ratio and what the copy holds. The
// iteration's time is the game's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/RawLibraries.h"

namespace Bench {

inline void ReportBesideRawLibraries(benchmark::State& state, Engine::World& world, double gameSeconds, int frames,
                                     float deltaTime) {
    RawLibraries raw(world);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) raw.Frame(deltaTime);
    const double libraries = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(gameSeconds / frames);
    state.counters["gameUs/frame"] = gameSeconds / frames * 1e6;
    state.counters["librariesUs/frame"] = libraries / frames * 1e6;
    state.counters["ratio"] = gameSeconds / libraries;
    state.counters["bodies"] = raw.BodyCount();
    state.counters["triggers"] = raw.TriggerCount();
    state.counters["agents"] = raw.AgentCount();
}

} // namespace Bench
