/*
 * Drives a character's heap holder through payments to areas, trades with heaps and the trash, and
 * pickups from the ground. The fixture supplies the holder, its owner and the carried heap, and a
 * test area records each packet with its time and units. Tests start a routine on the holder, step
 * simulated time and compare the packets, heap counts and account balances that result. Resources
 * are charged either to the shared balance in ResourceHandler or to an account private to the
 * character, depending on the settings passed to BuildHolder. BuildHolder has to come first, since
 * the tests use the holder and the carried heap right after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/storage/JsonReader.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/economy/AlienResource.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/objects/AlienResourceTemplate.h"
#include "tests/game/economy/heaps/HolderScene.h"
#include "engine/base/Log.h"

namespace HeapTesting {
namespace {

using Engine::Vector3;
using Gameplay::Resources::ResourceHandler;

using AreaPayment = HolderScene;
using HeapTrade = HolderScene;
using Pickup = HolderScene;

// Settings under which payments and credits go through ResourceHandler's balance, so a test can
// fund the character with ResourceHandler::AddResource and read the charge back there.
HeapHolderSettings GlobalAccount() {
    HeapHolderSettings settings;
    settings.globalResourceAccount = true;
    return settings;
}

// The gaps between packets, in seconds.
std::vector<double> Gaps(const std::vector<TestArea::Packet>& sent) {
    std::vector<double> gaps;
    // Starting at 1 gives one gap fewer than there are packets, and none for an empty or
    // single-packet list.
    for (size_t index = 1; index < sent.size(); ++index) gaps.push_back(sent[index].time - sent[index - 1].time);
    return gaps;
}

TEST_F(AreaPayment, PacketsComeFasterUntilTheMinimumIntervalAndGrowOnceAQuarterSecondOfFramesIsStood) {
    ResourceHandler::AddResource(ResourceType::Money, 1000, false);
    BuildHolder(GlobalAccount());
    TestArea& area = BuildArea(300);
    holder->StartArea(area);
    Seconds(6.0f);

    // Guards the indexing below: units[14] needs 15 packets and the five gaps need 6.
    ASSERT_GE(area.sent.size(), 16u);
    EXPECT_NEAR(area.sent[0].time, 1.0 + 1.0 / 60.0, 1.5 / 60.0) << "the area's delay, then one frame";
    const std::vector<double> gaps = Gaps(area.sent);
    // Each gap is the one before divided by 1.3, down to a floor of 0.15 s: 0.3, 0.231, 0.178, and
    // then 0.137 would follow, so 0.15 holds from there on. Packets can only leave on a frame,
    // hence the tolerance of one frame.
    const double kExpected[] = {0.3, 0.3 / 1.3, 0.3 / 1.3 / 1.3, 0.15, 0.15};
    for (size_t index = 0; index < std::size(kExpected); ++index) {
        EXPECT_NEAR(gaps[index], kExpected[index], 1.0 / 60.0 + 1e-6) << "gap " << index;
    }
    // Each packet adds one frame to its timer: the fifteenth is the first a quarter second in.
    const std::vector<int> units = area.Units();
    // At 60 frames a second the fourteenth packet has 14/60 = 0.233 s on its timer and the
    // fifteenth 15/60 = 0.25 s, where the size steps from 1 to 5.
    EXPECT_THAT(std::vector<int>(units.begin(), units.begin() + 14), ::testing::Each(1));
    EXPECT_EQ(units[14], 5);
    int paid = 0;
    for (int unit : units) paid += unit;
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 1000 - paid) << "charged what was sent";
}

TEST_F(AreaPayment, AnAccountThatRunsDryPaysWhatItHoldsAndThenNothing) {
    ResourceHandler::AddResource(ResourceType::Money, 3, false);
    BuildHolder(GlobalAccount());
    TestArea& area = BuildArea(100);
    holder->StartArea(area);
    // Quarter-second frames: the first packet may already grow.
    SecondsOf(5.0f, 0.25f);
    // The account holds 3, so a packet that could be larger is cut to 3. Exactly one entry also
    // shows that no empty packets follow once the balance is 0.
    EXPECT_THAT(area.Units(), ::testing::ElementsAre(3));
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 0);
    EXPECT_EQ(area.added, 3);
    EXPECT_TRUE(holder->IsInArea()) << "it keeps standing and re-reading the residual";
}

TEST_F(AreaPayment, WalkingPausesThePaymentAndStandingAgainStartsOverAfterTheRestartDelay) {
    ResourceHandler::AddResource(ResourceType::Money, 1000, false);
    BuildHolder(GlobalAccount());
    TestArea& area = BuildArea(300);
    holder->StartArea(area);
    Seconds(1.8f);
    const size_t before = area.sent.size();
    // The nominal times are about 1.02, 1.32, 1.55 and 1.72 s, so the interval has already
    // shortened before the character walks. Without that, the check that it starts over would
    // prove nothing.
    ASSERT_GE(before, 3u);

    owner->moving = true;
    const double movedAt = world.GetTime().time;
    Seconds(0.5f);
    EXPECT_LE(area.sent.size(), before + 1) << "at most the packet already waiting goes";
    // Counted after the walk, so that index paused is the first packet sent once the character
    // stands again, whether or not a waiting one slipped out.
    const size_t paused = area.sent.size();
    owner->moving = false;
    Seconds(2.0f);
    ASSERT_GE(area.sent.size(), paused + 3);
    EXPECT_GE(area.sent[paused].time - movedAt, 1.0 - 1e-6) << "the restart delay";
    EXPECT_NEAR(area.sent[paused + 1].time - area.sent[paused].time, 0.3, 1.0 / 60.0 + 1e-6) << "the interval starts over";
    EXPECT_EQ(area.sent[paused].units, 1) << "and so does the packet size";
}

TEST_F(AreaPayment, AnAreaCountingObjectsIsPaidOneUnitAPacketAndChargedNoMore) {
    ResourceHandler::AddResource(ResourceType::Money, 1000, false);
    BuildHolder(GlobalAccount());
    TestArea& area = BuildArea(40);
    area.maxPacketUnits = 1;
    holder->StartArea(area);
    // With quarter-second frames the timer reaches the growth step almost at once, so only the
    // area's own limit keeps the packets at 1 unit.
    SecondsOf(8.0f, 0.25f);
    ASSERT_FALSE(area.sent.empty());
    EXPECT_THAT(area.Units(), ::testing::Each(1));
    // Every packet is one unit, so the number of packets is also the amount that may be charged.
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 1000 - static_cast<int>(area.sent.size()));
}

TEST_F(AreaPayment, AClosedAreaEndsTheRoutineAndADeadCharacterPaysNothing) {
    ResourceHandler::AddResource(ResourceType::Money, 1000, false);
    BuildHolder(GlobalAccount());
    TestArea& area = BuildArea(2);
    int ended = 0;
    // The callback reports the end of the routine, not the end of the payment: it stays silent
    // when the 2 units are paid and comes once after the area turns inactive.
    holder->StartArea(area, [&] { ++ended; });
    Seconds(3.0f);
    EXPECT_EQ(area.added, 2) << "paid off";
    EXPECT_EQ(ended, 0) << "a paid area still stands open";
    area.active = false;
    Seconds(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(holder->IsInArea());

    TestArea& other = BuildArea(10);
    // Set before StartArea, so this covers a character that is already dead on arrival, not one
    // that dies while paying.
    owner->dead = true;
    holder->StartArea(other);
    Seconds(3.0f);
    EXPECT_TRUE(other.sent.empty());
    EXPECT_FALSE(holder->IsInArea());
}

TEST_F(HeapTrade, AFillableHeapWaitsForSomethingToGiveAndThenTakesItOneByOne) {
    BuildHolder(HeapHolderSettings{});
    HeapOptions options;
    options.settings.fillable = true;
    options.settings.actionDelay = 0.5f;
    options.preferred = &Kind(ResourceType::Meat);
    options.position = Vector3(2.0f, 0.0f, 0.0f);
    Heap& input = BuildHeap(options);
    holder->StartHeap(input);
    // Longer than the 0.5 s action delay while there is nothing to give. The delay runs out during
    // the wait, so the first object can go as soon as one is carried.
    Seconds(2.0f);
    EXPECT_TRUE(input.IsEmpty());
    EXPECT_TRUE(holder->IsTrading(input)) << "it keeps polling";

    Make(ResourceType::Money).WarpTo(*myHeap);
    Make(ResourceType::Meat).WarpTo(*myHeap);
    Make(ResourceType::Meat).WarpTo(*myHeap);
    // Too short for the heap's delay to pass again, so a delay that only began when goods appeared
    // would leave the heap empty here.
    Frames(2);
    EXPECT_EQ(input.Count(), 1) << "at once, the delay long past";
    Seconds(0.1f);
    EXPECT_EQ(input.Count(), 1) << "the character's action interval";
    Seconds(0.2f);
    EXPECT_EQ(input.Count(), 2);
    // Ample time for another transfer, so the count staying at 2 comes from the kind being refused
    // and not from the interval.
    Seconds(1.0f);
    EXPECT_EQ(input.Count(), 2) << "the money is not what it takes";
    EXPECT_EQ(myHeap->GetCount(ResourceType::Money), 1);
    holder->StopHeap(input);
    EXPECT_FALSE(holder->IsTrading(input));
}

TEST_F(HeapTrade, AStorageHeapFillsTheCarriedHeapUntilItIsFullOrConvertsItsKind) {
    HeapHolderSettings settings;
    settings.convertResources = {ResourceType::Money};
    // A capacity of 2 against the 3 objects in storage, so the transfer has to stop because the
    // carried heap is full and not because the storage ran out.
    BuildHolder(settings, 2);
    int pickedUp = 0;
    holder->OnPickedUp.Subscribe([&](Resource&) { ++pickedUp; });
    HeapOptions meat;
    meat.preferred = &Kind(ResourceType::Meat);
    meat.position = Vector3(2.0f, 0.0f, 0.0f);
    Heap& storage = BuildHeap(meat);
    for (int i = 0; i < 3; ++i) Make(ResourceType::Meat).WarpTo(storage);
    holder->StartHeap(storage);
    Seconds(3.0f);
    EXPECT_EQ(myHeap->Count(), 2);
    EXPECT_EQ(storage.Count(), 1) << "the carried heap is full";

    HeapOptions money = meat;
    money.preferred = &Kind(ResourceType::Money);
    Heap& coins = BuildHeap(money);
    for (int i = 0; i < 2; ++i) Make(ResourceType::Money).WarpTo(coins);
    // The carried heap is still full at this point. Coins are taken all the same because their
    // kind is in convertResources and they become units on the account, needing no place in the
    // heap.
    holder->StartHeap(coins);
    Seconds(3.0f);
    EXPECT_TRUE(coins.IsEmpty());
    EXPECT_EQ(myHeap->Count(), 2) << "converted coins are not carried";
    EXPECT_EQ(holder->GetResourceCountOnAccount(ResourceType::Money), 2 * Kind(ResourceType::Money).CountInPrefab());
    // Two meat stacked and two coins converted: the event comes for both ways of picking up.
    EXPECT_EQ(pickedUp, 4);
}

TEST_F(HeapTrade, TheTrashSwallowsTheCarriedHeapOneObjectPerIntervalAfterItsDelay) {
    BuildHolder(HeapHolderSettings{});
    for (int i = 0; i < 3; ++i) Make(ResourceType::Meat).WarpTo(*myHeap);
    TestTrash& trash = BuildTrash();
    holder->StartTrash(trash);
    // Two checks close in on the delay: nothing has gone at 1.9 s and one object has gone by 2.1
    // s. The other two follow within the next second.
    Seconds(1.9f);
    EXPECT_EQ(myHeap->Count(), 3) << "the bin's delay";
    Seconds(0.2f);
    EXPECT_EQ(myHeap->Count(), 2);
    Seconds(1.0f);
    EXPECT_TRUE(myHeap->IsEmpty());
    EXPECT_EQ(trash.swallowed, 3);
    EXPECT_TRUE(trash.heap->IsEmpty()) << "the bin's heap is back where it was";
}

TEST_F(Pickup, AConvertedObjectCreditsItsUnitsWhereTheAccountSays) {
    Engine::JsonReader reader(Engine::Json::parse(R"({"name": "Bundle", "type": "Money", "price": 1, "countInPrefab": 5,
        "resourceIcon": "icon_money", "resourceMesh": "coin_stack", "colliderMesh": "coin_stack_collider"})"),
                              "bundle.json", Engine::JsonReader::Mode::Strict);
    ResourceData bundle;
    reader.Get(bundle);
    // Both accounts run in one test, so each round clears the preferences and the cached entries
    // first. Otherwise the 5 units of the global round would still show in the private one.
    for (const bool global : {true, false}) {
        Engine::PlayerPrefs::DeleteAll();
        ResourceHandler::ResetEntries();
        HeapHolderSettings settings;
        settings.globalResourceAccount = global;
        settings.convertResources = {ResourceType::Money};
        HeapHolder& character = BuildHolder(settings);
        std::vector<Vector3> flyFrom;
        const Engine::EventToken token = ResourceHandler::OnValueAdded.Subscribe(
            [&](ResourceType, int, Vector3 position, bool fly) { if (fly) flyFrom.push_back(position); });

        // Calls the base scene's Make with the test's own data, because the Make that takes a kind
        // would use the catalogue's entry and not this bundle of 5 units.
        Resource& coins = ResourceScene::Make(bundle, Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_FALSE(character.GetFallResource(coins)) << "not lying free yet";
        coins.Fall();
        int landed = 0;
        EXPECT_TRUE(character.GetFallResource(coins, [&] { ++landed; }));
        Seconds(0.5f);
        // The handler captures flyFrom, which lives for one round only, so it must be unsubscribed
        // before the round ends.
        ResourceHandler::OnValueAdded.Unsubscribe(token);

        EXPECT_EQ(landed, 1) << global;
        EXPECT_EQ(character.GetResourceCountOnAccount(ResourceType::Money), 5) << global;
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), global ? 5 : 0) << global;
        EXPECT_FALSE(coins.GetSceneObject().IsActiveSelf()) << "back in the pool";
        if (global) {
            // The event carries a screen position, so the character's world position is projected
            // through the main camera before the two are compared.
            const Vector3 screen =
                Engine::Camera::Main(world)->WorldToScreenPoint(character.GetTransform().GetPosition());
            ASSERT_EQ(flyFrom.size(), 1u);
            EXPECT_TRUE(Near(flyFrom[0], screen, 1e-3f)) << "the icons start at the character";
        }
        world.DestroyImmediate(character.GetSceneObject());
    }
}

TEST_F(Pickup, ACaughtBodyCompletesItsCatchOnLandingWithoutPayingTheAccount) {
    HeapHolderSettings settings = GlobalAccount();
    settings.convertResources = {ResourceType::Alien};
    BuildHolder(settings);
    Engine::SceneObject& object = Gameplay::Resources::AlienResourceTemplate::Build(world, {});
    auto& body = *object.GetComponent<Gameplay::Resources::AlienResource>();
    body.Init(Kind(ResourceType::Alien));
    body.Fall();
    int completed = 0;
    int released = 0;
    // Counts every release, so a holder that also released the body after the callback had done so
    // would show up as 2.
    body.OnRelease.Subscribe([&] { ++released; });
    // The catch hands the body back itself, as the pet owner does.
    EXPECT_TRUE(holder->GetFallResource(body, [&] {
        ++completed;
        body.Release(true);
    }));
    Seconds(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(released, 1) << "handed back once";
    // Alien is in convertResources and the account is the global one, so an ordinary pickup would
    // have credited the balance here.
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Alien), 0) << "the backpack banks it at home";
}

TEST_F(Pickup, AnObjectThatIsNotConvertedStacksOnlyWhileTheCarriedHeapHasRoom) {
    BuildHolder(HeapHolderSettings{}, 1);
    Resource& first = Make(ResourceType::Meat, Vector3(1.0f, 0.0f, 0.0f));
    Resource& second = Make(ResourceType::Meat, Vector3(-1.0f, 0.0f, 0.0f));
    first.Fall();
    second.Fall();
    int called = 0;
    EXPECT_TRUE(holder->GetFallResource(first, [&] { ++called; }));
    // Refused while the first object is still on its way: an accepted object takes up the only
    // place at once, not when it lands.
    EXPECT_FALSE(holder->GetFallResource(second));
    Seconds(0.5f);
    EXPECT_EQ(myHeap->Count(), 1);
    EXPECT_TRUE(second.IsFell()) << "it stays on the ground";
    EXPECT_EQ(called, 0) << "a stacked object never completes anything";
}

TEST_F(Pickup, APrivateAccountRefusesWhatItCannotPayAndNegativeAmountsDoNothing) {
    BuildHolder(HeapHolderSettings{});
    // Has to exist before the negative amounts are passed, since the last check looks for their
    // message in the captured lines.
    Engine::ScopedLogCapture log;
    holder->AddResourceToAccount(ResourceType::Meat, 4, Vector3(0.0f));
    EXPECT_FALSE(holder->TrySubtractResourceFromAccount(ResourceType::Meat, 5));
    EXPECT_FALSE(holder->TrySubtractResourceFromAccount(ResourceType::Money, 1)) << "a kind never credited";
    EXPECT_FALSE(holder->TrySubtractResourceFromAccount(ResourceType::Meat, -2));
    holder->AddResourceToAccount(ResourceType::Meat, -3, Vector3(0.0f));
    EXPECT_EQ(holder->GetResourceCountOnAccount(ResourceType::Meat), 4);
    // Holding exactly the price is enough: 4 of 4 can be bought, and the subtraction then leaves
    // 0.
    EXPECT_TRUE(holder->CanBuy(ResourceType::Meat, 4));
    EXPECT_TRUE(holder->TrySubtractResourceFromAccount(ResourceType::Meat, 4));
    EXPECT_EQ(holder->GetResourceCountOnAccount(ResourceType::Meat), 0);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), 0) << "the balance is another account";
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("negative")));
}

} // namespace
} // namespace HeapTesting
