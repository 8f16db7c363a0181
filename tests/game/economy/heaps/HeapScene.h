#pragma once
// Small scenes for the heap and heap holder tests: the resource scene (a stepped world, a ground, the pool's
// "Resource" template) with heaps built as a template would build them, the kinds' data from the catalogue,
// and a fresh preference store with the balance forgotten before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/heaps/CubicHeap.h"
#include "game/economy/heaps/Heap.h"
#include "game/infrastructure/UniqueID.h"
#include "tests/game/economy/objects/ResourceScene.h"
#include "tests/support/TestStore.h"

namespace HeapTesting {

using Gameplay::Heaps::Bubble;
using Gameplay::Heaps::CubicHeap;
using Gameplay::Heaps::Heap;
using Gameplay::Resources::Resource;
using Gameplay::Resources::ResourceCatalogue;
using Gameplay::Resources::ResourceData;
using ResourceTesting::Near;
using ResourceType = Infrastructure::Enums::ResourceType;

struct HeapOptions {
    Heap::Settings settings;
    const ResourceData* preferred = nullptr;
    std::string id;             // a UniqueID when given
    bool bubble = false;
    Engine::Vector3 position{0.0f};
    std::string name = "Heap";
};

class HeapScene : public ResourceTesting::ResourceScene {
protected:
    void SetUp() override {
        ResourceScene::SetUp();
        ResourceCatalogue::Reset();
        Gameplay::Resources::ResourceHandler::ResetEntries();
    }
    void TearDown() override {
        Gameplay::Resources::ResourceHandler::ResetEntries();
        ResourceScene::TearDown();
    }

    static const ResourceData& Kind(ResourceType type) { return ResourceCatalogue::Get(type); }

    // A resource of that kind from the pool, given its kind, lying where it is put.
    Resource& Make(ResourceType type, Engine::Vector3 position = Engine::Vector3(0.0f)) {
        return ResourceScene::Make(Kind(type), position);
    }

    // With the default options. One kept copy, not a temporary per call: GCC 12 at -O3 mistakes the
    // temporary's curve for uninitialised memory.
    template <typename T = Heap>
    T& BuildHeap() {
        static const HeapOptions defaults;
        return BuildHeap<T>(defaults);
    }

    // Built as a template builds it: wired before its creation call runs.
    template <typename T = Heap>
    T& BuildHeap(const HeapOptions& options) {
        T* built = nullptr;
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject(options.name);
            object.GetTransform().SetPosition(options.position);
            Heap::Parts parts;
            parts.preferredResource = options.preferred;
            if (!options.id.empty()) {
                auto& id = object.AddComponent<Infrastructure::UniqueID>();
                id.SetID(options.id);
                parts.objectID = &id;
            }
            if (options.bubble) parts.bubble = &Bubble::Build(w, object.GetTransform(), 1.0f);
            built = &object.AddComponent<T>();
            built->Setup(parts, options.settings);
            return object;
        });
        return *built;
    }

    // The held objects in index order.
    static std::vector<Resource*> Held(const Heap& heap) {
        std::vector<Resource*> held;
        heap.HeldResources(held);
        return held;
    }

    Testing::TestStore store;
};

} // namespace HeapTesting
