// Cost of one physics frame: awake bodies resting on a ground box, and trigger zones holding many
// overlapping colliders (kept, or reported anew each step as a restarting zone does).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

constexpr float kStep = 0.02f;
constexpr int kFramesToFallAsleep = 150;   // resting bodies sleep after 2 s still

void MakeGround(World& world, float size) {
    SceneObject& ground = world.CreateObject("Ground");
    ground.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(size, 1.0f, size));
}

// Crates in a square grid, one metre apart, standing on the ground.
std::vector<Rigidbody*> MakeCrates(World& world, int count) {
    std::vector<Rigidbody*> bodies;
    int side = 1;
    while (side * side < count) ++side;
    for (int i = 0; i < count; ++i) {
        SceneObject& crate = world.CreateObject("Crate");
        crate.GetTransform().SetPosition(Vector3(1.5f * (i % side), 0.4f, 1.5f * (i / side)));
        bodies.push_back(&crate.AddComponent<Rigidbody>());
        crate.AddComponent<BoxCollider>().SetSize(Vector3(0.8f));
    }
    return bodies;
}

class EnterCounter : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

// Bodies resting on the ground, kept awake as play keeps them (pushed, carried, dropped).
void BM_StepAwakeBodiesOnGround(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    MakeGround(world, 200.0f);
    std::vector<Rigidbody*> bodies = MakeCrates(world, count);
    for (int i = 0; i < 50; ++i) world.Step(kStep);
    for (auto _ : state) {
        for (Rigidbody* body : bodies) body->WakeUp();
        world.Step(kStep);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepAwakeBodiesOnGround)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Zones of radius 4 around groups of sleeping bodies: every body is in a zone, pairs persist.
void BM_StepTriggerZonesWithSteadyOverlaps(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    MakeGround(world, 400.0f);
    std::vector<Rigidbody*> bodies = MakeCrates(world, count);
    int side = 1;
    while (side * side < count) ++side;
    for (int x = 0; x < side; x += 4) {
        for (int z = 0; z < side; z += 4) {
            SceneObject& zone = world.CreateObject("Zone");
            zone.GetTransform().SetPosition(Vector3(1.5f * x + 2.25f, 0.5f, 1.5f * z + 2.25f));
            auto& sphere = zone.AddComponent<SphereCollider>();
            sphere.SetRadius(4.0f);
            sphere.SetTrigger(true);
        }
    }
    for (int i = 0; i < kFramesToFallAsleep; ++i) world.Step(kStep);
    for (auto _ : state) world.Step(kStep);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepTriggerZonesWithSteadyOverlaps)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One zone restarted every other frame: everything inside is reported entering again.
void BM_RestartedZoneReportsEveryColliderInside(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    MakeGround(world, 200.0f);
    MakeCrates(world, count);
    SceneObject& zone = world.CreateObject("Zone");
    auto& sphere = zone.AddComponent<SphereCollider>();
    sphere.SetRadius(1000.0f);
    sphere.SetTrigger(true);
    auto& counter = zone.AddComponent<EnterCounter>();
    for (int i = 0; i < kFramesToFallAsleep; ++i) world.Step(kStep);
    for (auto _ : state) {
        sphere.SetEnabled(false);
        world.Step(kStep);
        sphere.SetEnabled(true);
        world.Step(kStep);
    }
    benchmark::DoNotOptimize(counter.enters);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RestartedZoneReportsEveryColliderInside)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
