#pragma once
// Small scenes for the economy's buildings and machines: a world stepped at 1/60 s frames on a ground box,
// the shipped resource kinds and the generic resource template, a preference store in a temporary folder
// that survives a restart (a new world on the same store), heaps and pay-in pads made as the templates make
// them, and payment packets sent the way the heap holder sends them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceData.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"
#include "game/economy/objects/ResourceTemplate.h"
#include "game/economy/templates/BuildingParts.h"
#include "game/infrastructure/UniqueID.h"
#include "tests/support/TestStore.h"

namespace EconomyTesting {

using Gameplay::Heaps::Heap;
using Gameplay::Resources::Resource;
using Gameplay::Resources::ResourceCatalogue;
using Gameplay::Resources::ResourceData;
using ResourceType = Infrastructure::Enums::ResourceType;

inline constexpr float kFrame = 1.0f / 60.0f;

inline Engine::JsonReader ReaderOf(std::string_view text, std::string source = "levels/test_level.json") {
    return Engine::JsonReader(Engine::Json::parse(text), std::move(source), Engine::JsonReader::Mode::Strict);
}

class EconomyScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::InitState(7);
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::string(LEASHBOUND_SOURCE_DIR) + "/assets");
        ResourceCatalogue::Reset();
        Gameplay::Resources::ResourceHandler::ResetEntries();
        Gameplay::Resources::ResourceTemplate::RegisterTemplate();
        money = &ResourceCatalogue::Get(ResourceType::Money);
        alien = &ResourceCatalogue::Get(ResourceType::Alien);
        meat = &ResourceCatalogue::Get(ResourceType::Meat);
        BuildWorld();
    }
    void TearDown() override {
        world.reset();
        Engine::Templates::Unregister(Gameplay::Resources::ResourceTemplate::kTemplateName);
        Gameplay::Resources::ResourceHandler::ResetEntries();
        ResourceCatalogue::Reset();
        Engine::AuthoredData::SetRoot(_previousRoot);
    }

    // The game quits (its handlers save and the store is flushed) and starts again on the same store.
    void Restart() {
        world->Quit();
        world.reset();
        store.Reopen();
        Gameplay::Resources::ResourceHandler::ResetEntries();
        BuildWorld();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    double Now() const { return world->GetTime().time; }
    // Steps until `done` holds; the seconds it took, or a negative number when it never did.
    double Until(const std::function<bool()>& done, float maxSeconds) {
        const double start = Now();
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f); ++i) {
            if (done()) return Now() - start;
            world->Step(kFrame);
        }
        return done() ? Now() - start : -1.0;
    }

    Resource& Make(const ResourceData& kind, Engine::Vector3 position = Engine::Vector3(0.0f, 3.0f, 0.0f)) {
        Resource* resource = Gameplay::Resources::ResourceObjects::Take(kind, position);
        EXPECT_NE(resource, nullptr);
        return *resource;
    }

    // A pile as the templates make it, standing alone; savable piles keep their contents under "Heap_" + id.
    Heap& MakePile(Engine::Vector3 position, const ResourceData* kind, int capacity, bool fillable = false,
                   std::string id = "") {
        Heap* heap = nullptr;
        world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject("PileRoot");
            root.GetTransform().SetPosition(position);
            const Gameplay::Objects::BuildingParts::PileOptions options{
                .kind = kind, .capacity = capacity, .fillable = fillable, .withTrigger = true, .savable = !id.empty()};
            heap = &Gameplay::Objects::BuildingParts::BuildPile(w, root.GetTransform(), "Pile", Engine::Vector3(0.0f), options);
            if (auto* identity = heap->GetSceneObject().GetComponent<Infrastructure::UniqueID>()) identity->SetID(id);
            return root;
        });
        return *heap;
    }

    // Objects of `kind` warped in at once, as a heap reloads.
    void Fill(Heap& heap, const ResourceData& kind, int count) {
        for (int i = 0; i < count; ++i) Make(kind).WarpTo(heap);
    }

    // A payment packet of `units` leaving the account for `heap`, as the heap holder's area routine sends one.
    Resource& SendPacket(Heap& heap, const ResourceData& kind, int units) {
        Resource& packet = Make(kind, heap.GetTransform().GetPosition() + Engine::Vector3(0.0f, 1.0f, -2.0f));
        packet.SetCount(units);
        packet.SetLocalScale(Engine::Vector3(0.2f));
        packet.JumpTo(heap, true);
        return packet;
    }

    // Quiet, and readable by the tests.
    Engine::ScopedLogCapture logs;
    Testing::TestStore store;
    std::unique_ptr<Engine::World> world;
    const ResourceData* money = nullptr;
    const ResourceData* alien = nullptr;
    const ResourceData* meat = nullptr;

private:
    void BuildWorld() {
        world = std::make_unique<Engine::World>();
        Engine::SceneObject& ground = world->CreateObject("Ground");
        ground.GetTransform().SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(60.0f, 1.0f, 60.0f));
    }

    std::filesystem::path _previousRoot;
};

} // namespace EconomyTesting
