/*
 * Checks when a machine takes inputs, when it makes products and what makes it stop. The fixture
 * builds a machine from a design, and a subscription to OnProductMade notes the game time of its
 * products in madeAt. The tests fill the input heaps, let game time pass and compare heap counts
 * and times with the expected run: one input per interval, a short flight, the work, then a
 * product that takes up capacity until it is carried off. Until is given a time limit, and a
 * negative result from it fails the check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/machines/SimpleMachine.h"
#include "game/economy/templates/MachineTemplate.h"
#include "game/infrastructure/UniqueID.h"
#include "tests/game/economy/EconomyScene.h"

namespace EconomyTesting {
namespace {

using Gameplay::Objects::Machine;
using Gameplay::Objects::MachineTemplate;

class MachineScene : public EconomyScene {
protected:
    // A built machine of the design, placed at the origin under `id`.
    Machine& AddMachine(const MachineTemplate::Design& design, std::string id = "machine") {
        Machine* machine = nullptr;
        world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = MachineTemplate::Build(w, design);
            // The id ties the machine to its saved state: the reload test builds a second machine
            // under the same id and gets the first one's products back.
            root.GetComponent<Infrastructure::UniqueID>()->SetID(id);
            machine = root.GetComponent<Machine>();
            // Starts the machine as already built, with no payment to its build area. The last
            // test leaves this call out to get an unbuilt one.
            machine->SetStartLevel(1);
            return root;
        });
        machine->OnProductMade.Subscribe([this](Resource&) { madeAt.push_back(Now()); });
        return *machine;
    }
    MachineTemplate::Design Design(int inputs, int productCapacity) const {
        MachineTemplate::Design design;
        design.name = "TestMachine";
        // The first input takes alien and the ones after it money, so the index given to Input
        // also tells which resource to fill it with.
        for (int i = 0; i < inputs; ++i) design.inputs.push_back({.resource = i == 0 ? alien : money, .capacity = 8});
        design.product = meat;
        design.productCapacity = productCapacity;
        design.build = {.buildDuration = 0.5f, .buildCost = 10, .buildResource = money};
        return design;
    }
    Heap& Input(Machine& machine, size_t index) { return *machine.InputHeaps()[index].Get(); }

    std::vector<double> madeAt;
};

TEST_F(MachineScene, TwoInputsGiveOneEachHalfASecondApartAndOneProductComesTwoSecondsLater) {
    Machine& machine = AddMachine(Design(2, 6));
    Frames(1);
    Heap& first = Input(machine, 0);
    Heap& second = Input(machine, 1);
    Fill(first, *alien, 3);
    // Three objects lie in the first heap, yet a run needs one from each input before it begins to
    // take.
    EXPECT_EQ(machine.ResourcesIn(), 0) << "nothing starts while the second input is empty";
    Seconds(1.0f);
    EXPECT_EQ(first.Count(), 3);

    const double start = Now();
    Fill(second, *money, 2);
    EXPECT_GE(Until([&] { return first.Count() == 2; }, 2.0f), 0.0);
    EXPECT_NEAR(Now() - start, 0.5, 0.05) << "the first input after one interval";
    EXPECT_EQ(second.Count(), 2);
    EXPECT_GE(Until([&] { return second.Count() == 1; }, 2.0f), 0.0);
    EXPECT_NEAR(Now() - start, 1.0, 0.05) << "the second one interval later";
    // The first object has landed, while the second was taken just now and is still in the air, so
    // one is counted and not two.
    EXPECT_EQ(machine.ResourcesIn(), 1);

    EXPECT_GE(Until([&] { return !madeAt.empty(); }, 4.0f), 0.0);
    // The last input lands 0.1 s after it is taken; the work lasts 2 s.
    EXPECT_NEAR(madeAt.front() - start, 1.0 + 0.1 + 2.0, 0.05);
    EXPECT_GE(Until([&] { return machine.ResultHeap()->Count() == 1 && machine.ResourcesIn() == 0; }, 2.0f), 0.0);
    EXPECT_EQ(machine.ReadyCount(), 1);
    EXPECT_EQ(machine.ResultHeap()->GetCount(ResourceType::Meat), 1);

    // A run takes about 3.1 seconds, so this leaves ample time for the second and would show a
    // third. With 3 and 2 objects supplied there are two runs, and one object stays in the first
    // heap.
    Seconds(8.0f);
    EXPECT_EQ(madeAt.size(), 2u) << "one run per object of the scarcer input";
    EXPECT_EQ(first.Count(), 1);
    EXPECT_EQ(second.Count(), 0);
    EXPECT_EQ(machine.ResultHeap()->Count(), 2);
}

TEST_F(MachineScene, AFullResultHeapStopsTheRunsUntilAProductIsTakenAway) {
    Machine& machine = AddMachine(Design(1, 3));
    Frames(1);
    Fill(Input(machine, 0), *alien, 6);
    // A run with one input lasts about 0.5 + 0.1 + 2.0 = 2.6 seconds, so three need about 7.8 of
    // the 20 allowed.
    EXPECT_GE(Until([&] { return machine.ResultHeap()->Count() == 3 && machine.ResourcesIn() == 0; }, 20.0f), 0.0);
    Seconds(5.0f);
    EXPECT_EQ(madeAt.size(), 3u);
    EXPECT_EQ(Input(machine, 0).Count(), 3) << "no run starts while the products fill the capacity";
    EXPECT_FALSE(machine.CanEnter());

    Resource* taken = nullptr;
    ASSERT_TRUE(machine.ResultHeap()->GetResource(taken));
    // The product drops to the ground beside the machine but no longer counts as ready. This
    // differs from a pushing machine, whose products on the ground hold their places until they
    // are picked up.
    taken->Fall();
    EXPECT_EQ(machine.ReadyCount(), 2);
    EXPECT_GE(Until([&] { return madeAt.size() == 4; }, 4.0f), 0.0) << "taking one starts the next run";
    // Longer than a whole run, so a fifth product would show up here if the refilled heap did not
    // stop the machine.
    Seconds(4.0f);
    EXPECT_EQ(madeAt.size(), 4u);
    EXPECT_EQ(machine.ResultHeap()->Count(), 3);
}

TEST_F(MachineScene, ReloadedProductsCountAsReadyAndRunsStillStart) {
    {
        Machine& machine = AddMachine(Design(1, 3), "press");
        Frames(1);
        Fill(Input(machine, 0), *alien, 2);
        EXPECT_GE(Until([&] { return machine.ResultHeap()->Count() == 2 && machine.ResourcesIn() == 0; }, 10.0f), 0.0);
    }
    Restart();
    // Drops the two times noted before the restart; otherwise the count below would be 3 instead
    // of 1.
    madeAt.clear();
    Machine& machine = AddMachine(Design(1, 3), "press");
    Frames(1);
    EXPECT_EQ(machine.ResultHeap()->Count(), 2) << "the saved products came back";
    EXPECT_EQ(machine.ReadyCount(), 2);
    EXPECT_EQ(machine.ResourcesIn(), 0) << "a reload is no run ending";

    // Two of the three places are taken by reloaded products, so just one of these three objects
    // is used and two stay in the input.
    Fill(Input(machine, 0), *alien, 3);
    EXPECT_GE(Until([&] { return machine.ResultHeap()->Count() == 3 && machine.ResourcesIn() == 0; }, 6.0f), 0.0);
    Seconds(4.0f);
    EXPECT_EQ(madeAt.size(), 1u) << "one more fills the capacity, and the machine stops there";
    EXPECT_EQ(machine.ReadyCount(), 3);
    EXPECT_EQ(Input(machine, 0).Count(), 2);
}

TEST_F(MachineScene, ARunWhoseLaterInputRunsDryEndsAndKeepsWhatItTook) {
    Machine& machine = AddMachine(Design(2, 6));
    Frames(1);
    Heap& first = Input(machine, 0);
    Heap& second = Input(machine, 1);
    Fill(first, *alien, 2);
    Fill(second, *money, 1);
    // The player takes the second input away between the two takes.
    EXPECT_GE(Until([&] { return first.Count() == 1; }, 2.0f), 0.0);
    // The first input goes at about 0.5 seconds and the second would go at about 1.0, so the heap
    // is emptied in the gap between them.
    Resource* away = nullptr;
    ASSERT_TRUE(second.GetResource(away));
    away->Fall();
    Seconds(1.0f);
    EXPECT_EQ(machine.ResourcesIn(), 0) << "the run ended";
    // The alien already taken is held for the next run and not returned to its heap. It is counted
    // here and no longer in ResourcesIn.
    EXPECT_EQ(machine.KeptInputs(), 1);
    EXPECT_TRUE(madeAt.empty());

    Fill(second, *money, 1);
    EXPECT_GE(Until([&] { return !madeAt.empty(); }, 4.0f), 0.0) << "the next run completes with what was kept";
    EXPECT_EQ(first.Count(), 1) << "the first heap is not asked again";
    EXPECT_EQ(second.Count(), 0);
    EXPECT_EQ(machine.KeptInputs(), 0);
    EXPECT_GE(Until([&] { return machine.ResourcesIn() == 0 && machine.ResultHeap()->Count() == 1; }, 2.0f), 0.0);
}

TEST_F(MachineScene, APushingMachineDropsItsProductsAndGoesOnWhileThereIsRoom) {
    MachineTemplate::Design design = Design(1, 2);
    // Products are thrown on the ground instead of going into the result heap, so the capacity has
    // to be kept by counting the ones nobody has picked up.
    design.push = true;
    design.machine.processDuration = 1.0f;
    Machine& machine = AddMachine(design);
    Frames(1);
    Fill(Input(machine, 0), *alien, 4);
    EXPECT_GE(Until([&] { return madeAt.size() == 2; }, 6.0f), 0.0);
    Seconds(4.0f);
    EXPECT_EQ(madeAt.size(), 2u) << "two products lie untaken: the capacity";
    EXPECT_EQ(machine.ResultHeap()->Count(), 0) << "pushed products never enter the heap";
    EXPECT_EQ(machine.ReadyCount(), 2);
    EXPECT_EQ(machine.ResourcesIn(), 0);

    std::vector<Resource*> lying;
    for (Resource* resource : world->FindObjectsOfType<Resource>()) {
        // The search also finds the aliens left in the input heap, hence the check on both state
        // and type.
        if (resource->IsFell() && resource->Type() == ResourceType::Meat) lying.push_back(resource);
    }
    ASSERT_EQ(lying.size(), 2u) << "the products lie on the ground, ready to be picked up";
    Heap& carried = MakePile(Engine::Vector3(8.0f, 0.0f, 0.0f), meat, 8);
    lying.front()->JumpTo(carried, true);
    // No frame has passed since the jump began, so the place is freed when the product leaves the
    // ground and not when it lands.
    EXPECT_EQ(machine.ReadyCount(), 1);
    EXPECT_GE(Until([&] { return madeAt.size() == 3; }, 4.0f), 0.0) << "picking one up lets the next run go";
}

TEST_F(MachineScene, AnUnbuiltMachineTakesNothing) {
    Machine* machine = nullptr;
    // Built by hand because AddMachine would set the start level and skip the building stage.
    world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = MachineTemplate::Build(w, Design(1, 3));
        root.GetComponent<Infrastructure::UniqueID>()->SetID("unbuilt");
        machine = root.GetComponent<Machine>();
        return root;
    });
    machine->OnProductMade.Subscribe([this](Resource&) { madeAt.push_back(Now()); });
    Frames(1);
    EXPECT_FALSE(machine->IsActive());
    EXPECT_FALSE(machine->Model()->GetSceneObject().IsActiveInHierarchy()) << "its piles wait inside the model";
    EXPECT_TRUE(machine->BuildArea()->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(machine->BuildArea()->Residual(), 10);

    // Pays the whole cost of 10 in one packet. The wait that follows covers its flight and the 0.5
    // seconds of building.
    SendPacket(*machine->BuildArea()->GetHeap(), *money, 10);
    Seconds(1.5f);
    EXPECT_TRUE(machine->IsActive());
    Fill(Input(*machine, 0), *alien, 1);
    EXPECT_GE(Until([&] { return madeAt.size() == 1; }, 4.0f), 0.0) << "built, it works";
}

} // namespace
} // namespace EconomyTesting
