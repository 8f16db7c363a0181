// Resource objects moving between heaps, as the player's carry, machines and storage piles move them:
// 500 objects in 50 heaps. One case keeps them seated (every heap trails its objects in the follow carry
// mode while it moves); the other sends the top object of every heap to its neighbour each frame, so about
// 50 flights start and land per frame. The figures to read are the frame time and allocations/frame,
// 0 once the pool, the heaps and the tweens have what they need.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceData.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"
#include "game/economy/objects/ResourceTemplate.h"

namespace {

using Gameplay::Heaps::Heap;
using Gameplay::Resources::Resource;
using Gameplay::Resources::ResourceData;
using Gameplay::Resources::ResourceTemplate;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHeaps = 50;
constexpr int kPerHeap = 10;

struct HeapScene {
    Engine::World world;
    ResourceData data;
    std::vector<Heap*> heaps;
    float time = 0.0f;

    explicit HeapScene(Infrastructure::Enums::ResourceCarryType carry) {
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
        Heap::Settings settings;
        settings.maxCount = 2 * kPerHeap;
        settings.jumpDuration = 0.3f;
        settings.carryType = carry;
        settings.followParameters = Gameplay::Resources::FollowParameters({}, 20.0f, 2.0f, true, false);
        for (int i = 0; i < kHeaps; ++i) {
            world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
                Engine::SceneObject& object = w.CreateObject("Heap");
                object.GetTransform().SetPosition(Engine::Vector3(static_cast<float>(i % 10) * 3.0f, 0.0f,
                                                                  static_cast<float>(i / 10) * 3.0f));
                Heap& heap = object.AddComponent<Heap>();
                heap.Setup({.preferredResource = &data}, settings);
                heaps.push_back(&heap);
                return object;
            });
        }
        for (Heap* heap : heaps) {
            for (int made = 0; made < kPerHeap; ++made) {
                Gameplay::Resources::ResourceObjects::Take(data, heap->GetTransform().GetPosition())->WarpTo(*heap);
            }
        }
        // Colliders and outlines are built in the frames after Init.
        for (int frame = 0; frame < 10; ++frame) Step(false);
    }
    ~HeapScene() { Engine::Templates::Unregister(ResourceTemplate::kTemplateName); }

    // Every heap sways along its row, so its followers trail.
    void Step(bool transfer) {
        time += kFrame;
        for (size_t i = 0; i < heaps.size(); ++i) {
            Engine::Transform& transform = heaps[i]->GetTransform();
            Engine::Vector3 position = transform.GetPosition();
            position.y = 0.5f + 0.5f * std::sin(time * 2.0f + static_cast<float>(i));
            transform.SetPosition(position);
        }
        if (transfer) {
            for (size_t i = 0; i < heaps.size(); ++i) {
                Heap& from = *heaps[i];
                Heap& to = *heaps[(i + 1) % heaps.size()];
                Resource* resource = nullptr;
                if (!to.IsFull() && from.GetResource(resource)) resource->JumpTo(to, true);
            }
        }
        world.Step(kFrame);
    }
};

void RunHeaps(benchmark::State& state, Infrastructure::Enums::ResourceCarryType carry, bool transfer) {
    HeapScene scene(carry);
    for (int warm = 0; warm < 240; ++warm) scene.Step(transfer);
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        scene.Step(transfer);
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
    state.SetItemsProcessed(frames * kHeaps * kPerHeap);
}

// 500 objects seated in 50 moving heaps, each trailing its slot.
void BM_FiveHundredResourcesFollowingTheirHeaps(benchmark::State& state) {
    RunHeaps(state, Infrastructure::Enums::ResourceCarryType::Follow, false);
}
BENCHMARK(BM_FiveHundredResourcesFollowingTheirHeaps)->Unit(benchmark::kMillisecond);

// The same, with the top object of every heap jumping to the next heap each frame.
void BM_FiveHundredResourcesMovingBetweenHeaps(benchmark::State& state) {
    RunHeaps(state, Infrastructure::Enums::ResourceCarryType::Follow, true);
}
BENCHMARK(BM_FiveHundredResourcesMovingBetweenHeaps)->Unit(benchmark::kMillisecond);

// Stacked in place (the default carry), transferring every frame: the layout work of each arrival and removal.
void BM_FiveHundredResourcesMovingBetweenStacks(benchmark::State& state) {
    RunHeaps(state, Infrastructure::Enums::ResourceCarryType::Default, true);
}
BENCHMARK(BM_FiveHundredResourcesMovingBetweenStacks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
