/*
 * Follows resources to the places where they leave play or change form: a trash bin, a larder, a
 * feed pad and a conveyor. In the first three a HeapHolder is started on the target and moves
 * resources from its carried pile or its account as game time passes; the conveyor is filled
 * directly. The tests then compare both ends, what the source lost and what the target gained.
 * Frames run before the piles are filled, so the placed objects are up and running by then.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/machines/ConveyorMachine.h"
#include "game/economy/machines/DepositPoint.h"
#include "game/economy/machines/FeedArea.h"
#include "game/economy/machines/Trash.h"
#include "game/economy/templates/BuildingTemplates.h"
#include "game/economy/templates/MachineTemplate.h"
#include "game/infrastructure/UniqueID.h"
#include "tests/game/economy/EconomyScene.h"

namespace EconomyTesting {
namespace {

using Gameplay::Heaps::HeapHolder;
using Gameplay::Objects::BuildingTemplates;
using Gameplay::Objects::Machine;
using Gameplay::Objects::MachineTemplate;

class SinkScene : public EconomyScene {
protected:
    // A player's holder carrying a pile, with `money` in its private account.
    HeapHolder& AddHolder(Heap* carried, int money = 0) {
        // The number of units goes into the account as Alien, whatever the parameter is called,
        // and inside this function it hides the fixture's money resource. The pile may be null for
        // a holder that pays from its account alone.
        Engine::SceneObject& object = world->CreateObject("Holder");
        auto& holder = object.AddComponent<HeapHolder>();
        holder.Setup({.myHeap = carried}, Gameplay::Heaps::HeapHolderSettings{});
        if (money > 0) holder.AddResourceToAccount(ResourceType::Alien, money, Engine::Vector3(0.0f));
        return holder;
    }
    // Builds an object from a template, moves it into position before construction finishes and
    // returns the T found on its root or below. The template must contain a T, as the pointer is
    // dereferenced unchecked.
    template <typename T>
    T& Place(Engine::SceneObject& (*build)(Engine::World&), Engine::Vector3 position) {
        T* found = nullptr;
        world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = build(w);
            root.GetTransform().SetPosition(position);
            found = root.GetComponentInChildren<T>();
            return root;
        });
        return *found;
    }
};

TEST_F(SinkScene, WhatLandsInATrashBinIsGoneAndItsHeapIsEmptyAgain) {
    auto& trash = Place<Gameplay::Objects::Trash>(&BuildingTemplates::BuildTrash, Engine::Vector3(3.0f, 0.0f, 0.0f));
    Heap& carried = MakePile(Engine::Vector3(0.0f), meat, 8);
    Frames(1);
    Fill(carried, *meat, 3);
    HeapHolder& holder = AddHolder(&carried);
    int swallowed = 0;
    trash.OnSwallowed.Subscribe([&](Resource&) { ++swallowed; });

    holder.StartTrash(trash);
    // Stops just short of the bin's delay of about 2 seconds, so the pile must still be whole.
    Seconds(1.9f);
    EXPECT_EQ(carried.Count(), 3) << "the bin waits its action delay";
    EXPECT_GE(Until([&] { return swallowed == 3; }, 4.0f), 0.0);
    EXPECT_EQ(carried.Count(), 0);
    EXPECT_EQ(trash.TrashHeap()->Count(), 0);
    // Looks through the whole world and not just the two heaps, so a piece left lying or stuck in
    // flight would be noticed too.
    for (Resource* resource : world->FindObjectsOfType<Resource>()) EXPECT_NE(resource->Type(), ResourceType::Meat);
}

TEST_F(SinkScene, ALarderBanksWhatThePlayerDropsIntoIt) {
    auto& larder = Place<Gameplay::Objects::DepositPoint>(&BuildingTemplates::BuildLarder, Engine::Vector3(3.0f, 0.0f, 0.0f));
    Heap& carried = MakePile(Engine::Vector3(0.0f), meat, 8);
    Frames(1);
    Fill(carried, *meat, 4);
    Fill(carried, *money, 1);
    HeapHolder& holder = AddHolder(&carried);
    // The balance is compared with its value before the drop, so anything already banked does not
    // matter.
    const int before = Gameplay::Resources::ResourceHandler::GetResourceCount(ResourceType::Meat);

    holder.StartHeap(*larder.GetHeap());
    Seconds(4.0f);
    // Piles count objects while the balance counts units, so four pieces are worth four times the
    // units one piece stands for.
    EXPECT_EQ(Gameplay::Resources::ResourceHandler::GetResourceCount(ResourceType::Meat), before + 4 * meat->CountInPrefab());
    EXPECT_EQ(carried.Count(), 1) << "only its kind goes in";
    EXPECT_EQ(larder.GetHeap()->Count(), 0);
}

TEST_F(SinkScene, AFeedPadTurnsAccountUnitsIntoInputsUpToTheRoomLeft) {
    MachineTemplate::Design design;
    design.name = "TestGrinder";
    design.inputs.push_back({.resource = alien, .capacity = 5, .feed = true});
    design.product = meat;
    // With room for one product the machine runs once and then stops. This bounds the total fed; a
    // larger capacity would use up more aliens and draw more from the account.
    design.productCapacity = 1;
    design.build = {.buildDuration = 0.5f, .buildCost = 5, .buildResource = money};
    Machine* machine = nullptr;
    world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = MachineTemplate::Build(w, design);
        root.GetComponent<Infrastructure::UniqueID>()->SetID("grinder");
        machine = root.GetComponent<Machine>();
        machine->SetStartLevel(1);
        return root;
    });
    Frames(1);
    auto* feed = machine->GetSceneObject().GetComponentInChildren<Gameplay::Objects::FeedArea>();
    ASSERT_NE(feed, nullptr);
    // There is no carried pile, so whatever reaches the pad comes from the 20 units on the
    // account.
    HeapHolder& holder = AddHolder(nullptr, 20);
    Heap& input = *machine->InputHeaps().front().Get();
    // Nothing has been fed yet, so the residual is the full room of the empty input pile.
    EXPECT_EQ(feed->Residual(), 5);

    holder.StartArea(*feed);
    Seconds(8.0f);
    // One alien became the product at once, and the pile stays full behind it: 5 + 1 were paid.
    EXPECT_EQ(machine->ResultHeap()->Count(), 1);
    EXPECT_EQ(input.Count(), 5);
    // FedCount is a running total, not the present pile: it includes the alien already turned into
    // a product. The account agrees, with 20 - 6 = 14 left.
    EXPECT_EQ(feed->FedCount(), 6);
    EXPECT_EQ(holder.GetResourceCountOnAccount(ResourceType::Alien), 14) << "the account paid for the room, no more";
    EXPECT_EQ(feed->Residual(), 0);
}

TEST_F(SinkScene, AConveyorSlidesItsInputsInAndItsProductsOut) {
    MachineTemplate::Design design;
    design.name = "TestMarket";
    design.kind = MachineTemplate::Kind::Conveyor;
    design.inputs.push_back({.resource = meat, .capacity = 4});
    design.product = money;
    design.productCapacity = 4;
    design.machine.processDuration = 1.0f;
    // Both belts add to the run: inputs ride for 0.8 seconds before the work starts, and products
    // ride for 0.6 after it ends.
    design.belts = {.resourceEnterDuration = 0.8f, .resourceExitDuration = 0.6f};
    design.build = {.buildDuration = 0.5f, .buildCost = 5, .buildResource = money};
    Machine* machine = nullptr;
    world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = MachineTemplate::Build(w, design);
        root.GetComponent<Infrastructure::UniqueID>()->SetID("market");
        machine = root.GetComponent<Machine>();
        machine->SetStartLevel(1);
        return root;
    });
    std::vector<double> made;
    machine->OnProductMade.Subscribe([&](Resource&) { made.push_back(Now()); });
    Frames(1);
    const double start = Now();
    Fill(*machine->InputHeaps().front().Get(), *meat, 1);
    EXPECT_GE(Until([&] { return !made.empty(); }, 5.0f), 0.0);
    // One interval, the jump onto the belt, the belt, the work.
    EXPECT_NEAR(made.front() - start, 0.5 + 0.1 + 0.8 + 1.0, 0.06);
    // OnProductMade fires when the work ends, while the product is still at the start of the exit
    // belt. A listener must not take the event to mean that the product can be collected.
    EXPECT_EQ(machine->ReadyCount(), 0) << "ready once it reaches the belt's end";
    // Shorter than the 0.6 seconds of the exit belt, so the product is still riding and the heap
    // must be empty. It arrives about 0.1 seconds later, well within the wait below.
    Seconds(0.5f);
    EXPECT_EQ(machine->ResultHeap()->Count(), 0);
    EXPECT_GE(Until([&] { return machine->ResultHeap()->Count() == 1 && machine->ResourcesIn() == 0; }, 2.0f), 0.0);
    EXPECT_EQ(machine->ReadyCount(), 1);
}

} // namespace
} // namespace EconomyTesting
