/*
 * Checks the backpack's own books and what leaves it: GetAlienResource adds a body's weight and
 * payout, and ReleaseBackpack moves the payout into the static ResourceHandler and empties the
 * backpack. Tests watch this from three sides: the event lines gathered by Record, the calls kept
 * by RecordingHost, and the global log of BalanceEvents. Bodies live in the fixture's world, while
 * the store and the reset of the global balance come from BalanceTest.
 */
#include "game/economy/PetOwnerBackpack.h"

#include "engine/core/World.h"
#include "game/economy/PetOwnerBackpackHost.h"
#include "game/economy/ResourceHandler.h"
#include "tests/game/economy/BalanceFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Gameplay::Resources::AlienResource;
using Gameplay::Resources::BackpackState;
using Gameplay::Resources::PetOwnerBackpack;
using Gameplay::Resources::PetOwnerBackpackData;
using Gameplay::Resources::PetOwnerBackpackHost;
using Gameplay::Resources::ResourceAmounts;
using Gameplay::Resources::ResourceCost;
using Gameplay::Resources::ResourceHandler;
using Infrastructure::Enums::ResourceType;
using Lines = std::vector<std::string>;

// Stands in for the pet owner's scene side.
class RecordingHost final : public PetOwnerBackpackHost {
public:
    // Keeps the weight rather than the body, so the record does not depend on how long the body
    // lives.
    void PlayPutIn(const AlienResource& body) override { PutIn.push_back(body.Weight()); }
    // A fixed point that the release test expects to find again as the position of each credit.
    Engine::Vector3 BackpackScreenPosition() const override { return {320.0f, 180.0f, 0.0f}; }
    void ReportDump(bool full) override { Dumps.push_back(full); }

    std::vector<int> PutIn;   // weights of every body shown going in
    // One entry for each reported dump, true when it was full; no entry means that no dump was
    // reported.
    std::vector<bool> Dumps;
};

// Kinds appear in the balance's own iteration order, so an expected line such as "balance Meat 8
// Money 4" pins the order as well as the amounts.
std::string Describe(const ResourceAmounts& balance) {
    std::string text;
    for (const auto& [type, amount] : balance) {
        text += (text.empty() ? "" : " ") + Infrastructure::ToString(type) + " " + std::to_string(amount);
    }
    return text.empty() ? "empty" : text;
}

class PetOwnerBackpackTest : public Testing::BalanceTest {
protected:
    // Each call creates a new object in the fixture's world; the returned reference is good only
    // until that object is destroyed.
    AlienResource& Body(int weight, std::initializer_list<ResourceCost> cost = {}) {
        AlienResource& body = world.CreateObject("Alien Body").AddComponent<AlienResource>();
        body.Init(weight, std::vector<ResourceCost>(cost));
        return body;
    }

    // Records both events of `backpack` as lines: "state 3/10", "balance Meat 5".
    void Record(PetOwnerBackpack& backpack) {
        // Both handlers append to the one list, which makes the order between the two events
        // visible. They capture the fixture, so the backpack must not raise events after the
        // fixture is gone; the tests keep it as a local.
        backpack.OnStateChanged.Subscribe([this](int current, int capacity) {
            events.push_back("state " + std::to_string(current) + "/" + std::to_string(capacity));
        });
        backpack.OnBalanceChanged.Subscribe(
            [this](const ResourceAmounts& balance) { events.push_back("balance " + Describe(balance)); });
    }

    Engine::World world;
    RecordingHost host;
    Lines events;
};

TEST_F(PetOwnerBackpackTest, BodiesFitUpToExactlyTheCapacity) {
    PetOwnerBackpack backpack(10, {}, &host);
    // Leaves 2 of 10 free. It is counted before Record, so the event list starts empty.
    backpack.GetAlienResource(Body(8, {{ResourceType::Meat, 4}}));
    Record(backpack);
    EXPECT_FALSE(backpack.IsAvailable(3));
    EXPECT_TRUE(backpack.IsAvailable(2));

    // 8 + 3 would be 11 of 10, so neither the weight nor the 9 Meat may reach the books.
    backpack.GetAlienResource(Body(3, {{ResourceType::Meat, 9}}));
    EXPECT_TRUE(events.empty()) << "a body that does not fit is not counted";
    EXPECT_EQ(backpack.State(), (BackpackState{8, 10}));
    EXPECT_EQ(backpack.Balance().Get(ResourceType::Meat), 4);

    backpack.GetAlienResource(Body(2, {{ResourceType::Meat, 1}}));
    // The state is announced before the balance: 8 + 2 fills the backpack exactly, and 4 + 1 makes
    // 5 Meat.
    EXPECT_EQ(events, (Lines{"state 10/10", "balance Meat 5"}));
    EXPECT_EQ(backpack.AlienResources().size(), 2u);
    EXPECT_EQ(host.PutIn, (std::vector<int>{8, 3, 2})) << "every body swells the backpack, fitting or not";
}

TEST_F(PetOwnerBackpackTest, PayoutsOfOneKindAddUpInOneEntryAndKindsKeepTheirFirstOrder) {
    PetOwnerBackpack backpack(20, {}, &host);
    Record(backpack);
    backpack.GetAlienResource(Body(1, {{ResourceType::Meat, 5}}));
    backpack.GetAlienResource(Body(1, {{ResourceType::Meat, 2}}));
    EXPECT_EQ(events, (Lines{"state 1/20", "balance Meat 5", "state 2/20", "balance Meat 7"}));
    EXPECT_EQ(backpack.Balance().Size(), 1u);

    events.clear();
    // The two Money entries merge into 4 and Meat grows from 7 to 8. Meat stays first although the
    // list opens with Money, and no state line appears because no weight was added.
    backpack.AddBalance(std::vector<ResourceCost>{{ResourceType::Money, 3}, {ResourceType::Meat, 1}, {ResourceType::Money, 1}});
    EXPECT_EQ(events, (Lines{"balance Meat 8 Money 4"})) << "one event for the whole list";
}

TEST_F(PetOwnerBackpackTest, ReleaseCreditsTheGlobalBalanceFromTheBackpackOnScreenAndEmpties) {
    PetOwnerBackpack backpack(10, {}, &host);
    backpack.GetAlienResource(Body(2, {{ResourceType::Meat, 5}, {ResourceType::Money, 3}}));
    backpack.GetAlienResource(Body(3, {{ResourceType::Meat, 4}}));
    // Gives the global balance 1 Meat before the log starts, so that the amount added (9) and the
    // new total (10) differ below.
    ResourceHandler::AddResource(ResourceType::Meat, 1, true);
    Record(backpack);
    Testing::BalanceEvents balance;

    backpack.ReleaseBackpack();

    // The payouts of 5 and 4 Meat were merged in the backpack, so each kind is credited once.
    EXPECT_EQ(balance.Lines, (Lines{"added Meat 9", "changed Meat 10", "added Money 3", "changed Money 3"}));
    EXPECT_EQ(balance.Positions, (std::vector<Engine::Vector3>(2, {320.0f, 180.0f, 0.0f})));
    EXPECT_EQ(balance.Flies, (std::vector<bool>{true, true}));
    EXPECT_EQ(store->GetInt("IntDataValue Meat"), 10) << "the credit is saved";
    EXPECT_EQ(store->GetInt("IntDataValue Money"), 3);
    // The backpack's own events report the emptied books, not the amounts that were handed over.
    EXPECT_EQ(events, (Lines{"state 0/10", "balance empty"}));
    EXPECT_EQ(backpack.State(), (BackpackState{0, 10}));
    EXPECT_TRUE(backpack.AlienResources().empty());
    // 2 + 3 is 5 of 10, so the dump is reported as not full.
    EXPECT_EQ(host.Dumps, (std::vector<bool>{false}));
}

TEST_F(PetOwnerBackpackTest, ReleasingAnEmptyBackpackReportsNothingButStillAnnouncesTheEmptyState) {
    PetOwnerBackpack backpack(6, {}, &host);
    Record(backpack);
    Testing::BalanceEvents balance;
    backpack.ReleaseBackpack();
    EXPECT_TRUE(host.Dumps.empty());
    EXPECT_TRUE(balance.Lines.empty());
    EXPECT_EQ(events, (Lines{"state 0/6", "balance empty"}));
}

TEST_F(PetOwnerBackpackTest, ADumpIsFullWhenTheFillReachedTheCapacityEvenAfterTheCapacityDropped) {
    struct Case {
        int capacity;
        int weight;
        int capacityAtRelease;
        bool full;
    };
    // In the last case 8 of 10 was not full when loaded, but lowering the capacity to 6 makes it
    // so: the fill has to reach the capacity, not equal it.
    constexpr Case kCases[] = {
        {10, 9, 10, false},
        {10, 10, 10, true},
        {10, 8, 6, true},
    };
    for (const Case& test : kCases) {
        // Each case has its own host, so Dumps holds that case alone. It is declared before the
        // backpack and thus outlives the pointer given to it.
        RecordingHost dumpHost;
        PetOwnerBackpack backpack(test.capacity, {}, &dumpHost);
        backpack.GetAlienResource(Body(test.weight));
        events.clear();
        Record(backpack);
        // Raises the state event even when the capacity stays the same, as in the first two cases,
        // so the front line exists for each of them.
        backpack.UpgradeCapacity(test.capacityAtRelease);
        EXPECT_EQ(events.front(),
                  "state " + std::to_string(test.weight) + "/" + std::to_string(test.capacityAtRelease))
            << "a lowered capacity is reported as it is, below the fill";
        backpack.ReleaseBackpack();
        EXPECT_EQ(dumpHost.Dumps, (std::vector<bool>{test.full})) << test.weight << " of " << test.capacityAtRelease;
    }
}

TEST_F(PetOwnerBackpackTest, WithoutAHostTheBooksAreKeptAndIconsStartAroundTheCounters) {
    PetOwnerBackpack backpack(4);
    backpack.GetAlienResource(Body(4, {{ResourceType::Alien, 2}}));
    EXPECT_FALSE(backpack.IsAvailable(1));
    Testing::BalanceEvents balance;
    backpack.ReleaseBackpack();
    EXPECT_EQ(balance.Lines, (Lines{"added Alien 2", "changed Alien 2"}));
    // With no host to ask for a screen position, the credit carries the zero vector.
    EXPECT_EQ(balance.Positions, (std::vector<Engine::Vector3>{Engine::Vectors::Zero}));
}

TEST_F(PetOwnerBackpackTest, CountedBodiesAreOnlyHeldByHandles) {
    PetOwnerBackpack backpack(5);
    AlienResource& body = Body(1, {{ResourceType::Meat, 1}});
    backpack.GetAlienResource(body);
    // From here on the reference `body` is dangling; the checks below go through the backpack's
    // handle instead.
    world.DestroyImmediate(body.GetSceneObject());
    // Asserted, not just expected, because front() on an empty list would be undefined behaviour.
    // The entry itself stays listed after its body is gone.
    ASSERT_EQ(backpack.AlienResources().size(), 1u);
    EXPECT_FALSE(backpack.AlienResources().front().IsAlive());
    EXPECT_EQ(backpack.Balance().Get(ResourceType::Meat), 1) << "the payout stays once counted";
}

} // namespace
