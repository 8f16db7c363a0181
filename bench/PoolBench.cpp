// Lending from the object pool against making and destroying the same template each time: a batch
// of hand-outs and returns per frame, as resources flying between heaps do. The figure to read for
// the pool is allocations/object = 0 once it has warmed up.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/PoolItem.h"

namespace {

using Common::ObjectPool::Pool;
using Common::ObjectPool::PoolItem;

constexpr const char* kTemplate = "BenchResource";
constexpr float kFrame = 1.0f / 60.0f;

// Gives the Model child an Awake that does a little work, so building the template costs more than
// bare objects.
class Spin : public Engine::Component {
public:
    void Awake() override { GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, 45.0f, 0.0f)); }
};

// A resource-sized template: a root item with a model and a shadow below it.
void RegisterTemplate() {
    // The builder makes its objects in the world it is passed and returns the root, with Model and
    // Shadow parented to it.
    Engine::Templates::Register(kTemplate, [](Engine::World& world) -> Engine::SceneObject& {
        Engine::SceneObject& root = world.CreateObject(kTemplate);
        root.AddComponent<PoolItem>();
        world.CreateObject("Model", &root.GetTransform()).AddComponent<Spin>();
        world.CreateObject("Shadow", &root.GetTransform());
        return root;
    });
}

void BM_PoolGetRelease(benchmark::State& state) {
    RegisterTemplate();
    const auto batch = static_cast<int>(state.range(0));
    std::vector<PoolItem*> items(static_cast<size_t>(batch));
    {
        // The inner scope destroys the world before the template it was built from is unregistered
        // below.
        Engine::World world;
        // Looked up once here, so the measured frames pass an id and not the name.
        const int id = Pool::IdOf(kTemplate);
        auto frame = [&] {
            // The whole batch is taken before any item goes back, so with a batch of 100 the pool
            // has 100 items out at once instead of handing one out 100 times.
            for (int i = 0; i < batch; ++i) items[static_cast<size_t>(i)] = Pool::Get<PoolItem>(id, Engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
            for (PoolItem* item : items) item->Release(true);
            world.Step(kFrame);
        };
        // The pool grows in these frames, before the count is read, so its growth stays out of the
        // figure.
        for (int warm = 0; warm < 3; ++warm) frame();
        const long long before = Bench::AllocationCount();
        for (auto _ : state) frame();
        // Averaged over every hand-out: 10 iterations with a batch of 100 divide by 1000.
        state.counters["allocations/object"] = static_cast<double>(Bench::AllocationCount() - before) /
                                               static_cast<double>(state.iterations() * batch);
    }
    state.SetItemsProcessed(state.iterations() * batch);
    // The library may call this function several times for one argument, and each call registers
    // the template again.
    Engine::Templates::Unregister(kTemplate);
}
BENCHMARK(BM_PoolGetRelease)->Arg(100)->Arg(1000);

// Keeps the batch, positions, warm-up and world step of BM_PoolGetRelease, so the two differ only
// in how objects are obtained and given up.
void BM_InstantiateDestroy(benchmark::State& state) {
    RegisterTemplate();
    const auto batch = static_cast<int>(state.range(0));
    std::vector<Engine::SceneObject*> objects(static_cast<size_t>(batch));
    {
        Engine::World world;
        auto frame = [&] {
            for (int i = 0; i < batch; ++i) {
                objects[static_cast<size_t>(i)] = world.Instantiate(kTemplate, Engine::Vector3(static_cast<float>(i), 0.0f, 0.0f),
                                                                    Engine::Rotations::Identity);
            }
            // The pointers are not used after this loop, as the next frame overwrites every slot.
            for (Engine::SceneObject* object : objects) world.Destroy(*object);
            world.Step(kFrame);
        };
        for (int warm = 0; warm < 3; ++warm) frame();
        const long long before = Bench::AllocationCount();
        for (auto _ : state) frame();
        state.counters["allocations/object"] = static_cast<double>(Bench::AllocationCount() - before) /
                                               static_cast<double>(state.iterations() * batch);
    }
    state.SetItemsProcessed(state.iterations() * batch);
    Engine::Templates::Unregister(kTemplate);
}
BENCHMARK(BM_InstantiateDestroy)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
