// Resources flying at once, as heaps, machines and pay-in areas move them: the simulation of a frame
// (tweens, kinematic bodies, physics) with 50, 500 or 5000 objects in flight, and the same with each
// landing object sent off again at once. The figures to read are the frame time, which should grow no
// faster than the objects (at most 11x per 10x), and allocations/frame = 0; the turnover case also shows
// what each new flight costs.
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
constexpr int kColumns = 50;

struct FlightScene {
    Engine::World world;
    ResourceData data;
    std::vector<Resource*> resources;
    std::vector<Engine::Transform*> goals;
    std::vector<int> landings;

    explicit FlightScene(int count) {
        // The shipped meat, written out so the program runs from any folder.
        Engine::JsonReader(Engine::Json::parse(R"({"name": "Meat", "type": "Meat", "price": 2, "countInPrefab": 1,
                                                   "resourceIcon": "icon_meat", "resourceMesh": "meat_lump",
                                                   "colliderMesh": "meat_lump_collider"})"),
                           "Meat.json", Engine::JsonReader::Mode::Strict)
            .Get(data);
        ResourceTemplate::RegisterTemplate();
        Engine::SceneObject& ground = world.CreateObject("Ground");
        ground.GetTransform().SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(400.0f, 1.0f, 400.0f));
        landings.assign(static_cast<size_t>(count), 0);
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % kColumns) * 2.0f - static_cast<float>(kColumns);
            const float z = static_cast<float>(i / kColumns) * 2.0f - 50.0f;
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
    const int count = static_cast<int>(state.range(0));
    FlightScene scene(count);
    for (int i = 0; i < count; ++i) {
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
    for (const int times : scene.landings) landed += times;
    state.counters["landings"] = static_cast<double>(landed);
    state.SetItemsProcessed(frames * count);
}

// Long flights: every frame moves every object and none lands.
void BM_ResourcesInFlight(benchmark::State& state) { RunFlights(state, 1e6f); }
BENCHMARK(BM_ResourcesInFlight)->ArgName("objects")->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Half-second hops: a thirtieth of the objects land and take off again every frame (17 of 500).
void BM_ResourcesHopping(benchmark::State& state) { RunFlights(state, 0.5f); }
BENCHMARK(BM_ResourcesHopping)->ArgName("objects")->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
