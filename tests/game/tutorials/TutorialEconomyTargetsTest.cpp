// The targets that lead through the economy: a building to build and a heap's first change.
#include <gtest/gtest.h>

#include "game/economy/buildings/UpgradeableObject.h"
#include "game/economy/heaps/Heap.h"
#include "game/tutorials/targets/BuildTarget.h"
#include "game/tutorials/targets/HeapTarget.h"
#include "tests/game/economy/EconomyScene.h"

namespace {

using namespace Gameplay::Tutorials;
using Engine::Vector3;

class EconomyTargets : public EconomyTesting::EconomyScene {
protected:
    // Puts the target on a fresh object and counts its completion in the shared counter, so a
    // target that reports twice shows up in the total.
    template <typename T>
    T& Target() {
        auto& target = world->CreateObject("Step").AddComponent<T>();
        target.OnCompleted.Subscribe([this](TargetBase&) { ++completions; });
        return target;
    }
    int completions = 0;
};

// The first target must wait through three frames and complete only after Build; the second starts
// on a finished building and needs no further event.
TEST_F(EconomyTargets, BuildCompletesWhenTheBuildingIsBuiltAndAtOnceForOneBuiltBefore) {
    auto& building = world->CreateObject("Grinder").AddComponent<Gameplay::Objects::UpgradeableObject>();
    Frames(1);
    auto& target = Target<BuildTarget>();
    target.SetBuilding(&building);
    target.OnStart();
    Frames(3);
    EXPECT_FALSE(target.IsCompleted());
    building.Build(true);
    Frames(2);
    EXPECT_TRUE(target.IsCompleted());

    auto& later = Target<BuildTarget>();
    later.SetBuilding(&building);
    later.OnStart();
    Frames(2);
    EXPECT_TRUE(later.IsCompleted()) << "already built";
    // Two targets and two completions: neither stayed silent or reported again.
    EXPECT_EQ(completions, 2);
}

TEST_F(EconomyTargets, HeapCompletesOnItsFirstArrivalOrItsFirstLeavingAndAtOnceWhenThereIsNothingToWaitFor) {
    struct Case {
        const char* name;
        bool onReceived;
        int heldAtStart;
        bool atOnce;
    };
    // A target for arrivals is satisfied by a heap that holds something, and one for leavings by
    // an empty heap. The other two combinations must wait for a change.
    const Case cases[] = {
        {"an empty heap waits for its first arrival", true, 0, false},
        {"a heap already holding something, for arrivals", true, 2, true},
        {"a heap holding something waits for its first leaving", false, 2, false},
        {"an empty heap, for leavings", false, 0, true},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // The piles stand at x 4, 8, 12 and 16, which keeps the cases apart in the shared world.
        Gameplay::Heaps::Heap& pile = MakePile(Vector3(x += 4.0f, 0.0f, 0.0f), meat, 10);
        // Filled before the target starts, so these pieces count as present and not as an arrival.
        Fill(pile, *meat, c.heldAtStart);
        Frames(2);
        auto& target = Target<HeapTarget>();
        target.Setup(&pile, c.onReceived);
        target.OnStart();
        Frames(2);
        EXPECT_EQ(target.IsCompleted(), c.atOnce) << c.name;
        if (c.atOnce) continue;
        if (c.onReceived) {
            Fill(pile, *meat, 1);
        } else {
            Gameplay::Resources::Resource* taken = nullptr;
            ASSERT_TRUE(pile.GetResource(taken)) << c.name;
            // The piece taken goes to a second pile, away from the watched one, so it cannot count
            // as a return.
            taken->WarpTo(MakePile(Vector3(x, 0.0f, 6.0f), meat, 10));
        }
        Frames(2);
        EXPECT_TRUE(target.IsCompleted()) << c.name;
    }
}

} // namespace
