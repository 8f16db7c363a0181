// Resources flying at once, as heaps, machines and pay-in areas move them: the simulation of a frame
// (tweens, kinematic bodies, physics) with 500 objects in flight, and the same with each landing object
// sent off again at once. The figures to read are the frame time and allocations/frame = 0 for the
// flights in progress; the turnover case also shows what each new flight costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCount.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceData.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceTemplate.h"
#include "game/infrastructure/Pool.h"

namespace {

using Gameplay::Resources::Resource;
using Gameplay::Resources::ResourceData;
using Gameplay::Resources::ResourceTemplate;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kResources = 500;

struct FlightScene {
    Engine::World world;
    ResourceData data;
    std::vector<Resource*> resources;
    std::vector<Engine::Transform*> goals;
    std::vector<int> landings;

    FlightScene() {
        // The shipped meat, written out so the program runs from any folder.
        Engine::JsonReader(Engine::Json::parse(R"({"name": "Meat", "type": "Meat", "price": 2, "countInPrefab": 1,
                                                   "resourceIcon": "icon_meat", "resourceMesh": "meat_lump",
                                                   "colliderMesh": "meat_lump_collider"})"),
                           "Meat.json", Engine::JsonReader::Mode::Strict)
            .Get(data);
        ResourceTemplate::RegisterTemplate();
        Engine::SceneObject& ground = world.CreateObject("Ground");
        ground.GetTransform().SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(200.0f, 1.0f, 200.0f));
        landings.assign(kResources, 0);
        for (int i = 0; i < kResources; ++i) {
            const float x = static_cast<float>(i % 25) * 2.0f - 25.0f;
            const float z = static_cast<float>(i / 25) * 2.0f - 20.0f;
            Resource* resource = Common::ObjectPool::Pool::Get<Resource>(ResourceTemplate::kTemplateName,
                                                                         Engine::Vector3(x, 0.0f, z));
            resource->Init(data);
            resources.push_back(resource);
            Engine::SceneObject& goal = world.CreateObject("Goal");
            goal.GetTransform().SetPosition(Engine::Vector3(x + 1.0f, 1.0f, z + 1.0f));
            goals.push_back(&goal.GetTransform());
        }
        // Colliders and outlines are built in the frames after Init.
        for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);
    }
    ~FlightScene() { Engine::Templates::Unregister(ResourceTemplate::kTemplateName); }

    // Each object jumps to its goal; a landing sends it back to where it started, and so on.
    void Launch(int index, float duration) {
        Resource& resource = *resources[static_cast<size_t>(index)];
        resource.JumpTo(*goals[static_cast<size_t>(index)], Engine::Vector3(1.0f), 1.0f, duration, [this, index, duration] {
            ++landings[static_cast<size_t>(index)];
            goals[static_cast<size_t>(index)]->Translate(Engine::Vector3(0.0f, 0.0f, (landings[static_cast<size_t>(index)] % 2) ? -1.0f : 1.0f));
            Launch(index, duration);
        });
    }
};

void RunFlights(benchmark::State& state, float duration) {
    FlightScene scene;
    for (int i = 0; i < kResources; ++i) {
        // Staggered, so about the same number land in every frame.
        scene.Launch(i, duration + static_cast<float>(i % 30) * kFrame);
    }
    for (int warm = 0; warm < 120; ++warm) scene.world.Step(kFrame);
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        scene.world.Step(kFrame);
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
    long long landed = 0;
    for (const int count : scene.landings) landed += count;
    state.counters["landings"] = static_cast<double>(landed);
    state.SetItemsProcessed(frames * kResources);
}

// Long flights: every frame moves 500 objects and none lands.
void BM_FiveHundredResourcesInFlight(benchmark::State& state) { RunFlights(state, 1e6f); }
BENCHMARK(BM_FiveHundredResourcesInFlight)->Unit(benchmark::kMillisecond);

// Half-second hops: about 17 objects land and take off again every frame.
void BM_FiveHundredResourcesHopping(benchmark::State& state) { RunFlights(state, 0.5f); }
BENCHMARK(BM_FiveHundredResourcesHopping)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
