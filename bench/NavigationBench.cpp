// Navigation costs: the level bake at load, and agents stepping every frame while their
// destinations are re-set each frame, as pets following their owner and fleeing aliens do.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/navigation/NavMeshAgentMotion.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshAgentMotion;
using Engine::NavMeshBuilder;
using Engine::NavMeshGeometry;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kObstacleRows = 9;
constexpr float kLevelSize = 100.0f;
constexpr float kObstacleSpacing = kLevelSize / (kObstacleRows + 1);

// A 100 x 100 m ground with 81 buildings on a grid, turned a little each so walls are not aligned.
NavMeshGeometry Level() {
    NavMeshGeometry geometry;
    geometry.AddGround(Vector3(0.0f), Vector2(kLevelSize, kLevelSize));
    for (int row = 0; row < kObstacleRows; ++row) {
        for (int column = 0; column < kObstacleRows; ++column) {
            const Vector3 center(-kLevelSize * 0.5f + kObstacleSpacing * static_cast<float>(column + 1), 1.5f,
                                 -kLevelSize * 0.5f + kObstacleSpacing * static_cast<float>(row + 1));
            const float yaw = static_cast<float>((row * kObstacleRows + column) % 7) * 12.0f;
            geometry.AddBox(center, Vector3(4.0f, 3.0f, 3.0f), Engine::Euler(0.0f, yaw, 0.0f));
        }
    }
    return geometry;
}

void BM_BakeLevel(benchmark::State& state) {
    const NavMeshGeometry geometry = Level();
    for (auto _ : state) {
        std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(geometry);
        benchmark::DoNotOptimize(mesh.get());
    }
}
BENCHMARK(BM_BakeLevel)->Unit(benchmark::kMillisecond);

// Agents spread over the streets between buildings, each chasing a point circling near it.
struct Crowd {
    explicit Crowd(int count) : mesh(NavMeshBuilder::Build(Level())), agents(static_cast<size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            const float x = -45.0f + std::fmod(static_cast<float>(i) * 7.3f, 90.0f);
            const float z = -45.0f + kObstacleSpacing * static_cast<float>(i % kObstacleRows) + kObstacleSpacing * 0.5f;
            agents[static_cast<size_t>(i)].Attach(mesh.get(), Vector3(x, 0.0f, z));
            agents[static_cast<size_t>(i)].SetSpeed(3.0f + static_cast<float>(i % 5) * 0.5f);
            homes.push_back(agents[static_cast<size_t>(i)].GetPosition());
        }
    }

    void Frame() {
        time += kFrameStep;
        for (size_t i = 0; i < agents.size(); ++i) {
            const float angle = time * 0.8f + static_cast<float>(i);
            agents[i].SetDestination(homes[i] + Vector3(4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)));
            agents[i].Update(kFrameStep);
        }
    }

    std::unique_ptr<NavMesh> mesh;
    std::vector<NavMeshAgentMotion> agents;
    std::vector<Vector3> homes;
    float time = 0.0f;
};

void BM_AgentsFollowingMovingDestinations(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (int warmUp = 0; warmUp < 60; ++warmUp) crowd.Frame();
    for (auto _ : state) crowd.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentsFollowingMovingDestinations)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// Agents crossing the level between far corners, a new destination on arrival: long corridors
// and many corners, with a full search at every arrival.
void BM_AgentsWalkingLongRoutes(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    const Vector3 corners[] = {{-46.0f, 0.0f, -46.0f}, {46.0f, 0.0f, -46.0f}, {46.0f, 0.0f, 46.0f}, {-46.0f, 0.0f, 46.0f}};
    std::vector<int> legs(crowd.agents.size());
    for (size_t i = 0; i < crowd.agents.size(); ++i) {
        legs[i] = static_cast<int>(i % 4);
        crowd.agents[i].SetDestination(corners[legs[i]]);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < crowd.agents.size(); ++i) {
            NavMeshAgentMotion& agent = crowd.agents[i];
            if (agent.GetRemainingDistance() <= 0.5f) {
                legs[i] = (legs[i] + 1) % 4;
                agent.SetDestination(corners[legs[i]]);
            }
            agent.Update(kFrameStep);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentsWalkingLongRoutes)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
