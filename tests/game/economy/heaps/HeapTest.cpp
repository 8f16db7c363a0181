/*
 * Checks how a heap places its objects, which one it gives away, how it refills and what its
 * display shows. Most tests build a heap through the shared scene, warp resources into it so that
 * they are seated without a flight, and then take, remove or clear them. An object's index ties
 * these parts together: it decides the position and the order of taking, and it shifts down when a
 * lower object leaves. Many checks run with no frame stepped in between, which means positions,
 * counts and bubble text must be up to date when the call returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "engine/ui/Text.h"
#include "game/economy/heaps/BubbleElement.h"
#include "tests/game/economy/heaps/HeapScene.h"

namespace HeapTesting {
namespace {

using Engine::Vector3;

using HeapLayout = HeapScene;
using HeapTaking = HeapScene;
using HeapDisplay = HeapScene;

// Uses a bare world and no scene, since the slot positions follow from the grid, the settings and
// the given bounds alone, without any resource in the heap.
TEST(CubicHeap, LayersAreCentredGridsStackedUpward) {
    struct Case {
        const char* name;
        Engine::Vector2Int size;
        Vector3 padding;
        Vector3 resourceSize;
        int slot;
        Vector3 position;
    };
    // Slots fill along x, then z, then upward: in a 2x2 grid slot 4 is 4 / 4 = layer 1 and 4 % 4 =
    // cell 0. The spacing is (bounds + padding) * scale, so the padded row has (1 + 0.5) * 2 = 3
    // between cells and also between layers.
    const Case kCases[] = {
        {"2x2 slot 0", {2, 2}, Vector3(0.0f), Vector3(1.0f), 0, {-0.5f, 0.0f, -0.5f}},
        {"2x2 slot 1", {2, 2}, Vector3(0.0f), Vector3(1.0f), 1, {0.5f, 0.0f, -0.5f}},
        {"2x2 slot 2", {2, 2}, Vector3(0.0f), Vector3(1.0f), 2, {-0.5f, 0.0f, 0.5f}},
        {"2x2 slot 3", {2, 2}, Vector3(0.0f), Vector3(1.0f), 3, {0.5f, 0.0f, 0.5f}},
        {"2x2 slot 4 opens the second layer", {2, 2}, Vector3(0.0f), Vector3(1.0f), 4, {-0.5f, 1.0f, -0.5f}},
        {"a padded row of 3 scaled by 2, middle", {3, 1}, Vector3(0.5f), Vector3(2.0f), 1, {0.0f, 0.0f, 0.0f}},
        {"a padded row of 3 scaled by 2, end", {3, 1}, Vector3(0.5f), Vector3(2.0f), 2, {3.0f, 0.0f, 0.0f}},
        {"a padded row of 3 scaled by 2, next layer", {3, 1}, Vector3(0.5f), Vector3(2.0f), 3, {-3.0f, 3.0f, 0.0f}},
    };
    Engine::World world;
    for (const Case& test : kCases) {
        Engine::SceneObject& object = world.CreateObject(test.name);
        auto& heap = object.AddComponent<CubicHeap>();
        Heap::Settings settings;
        settings.resourceSize = test.resourceSize;
        heap.Setup({}, settings);
        heap.SetGrid({.heapSize = test.size, .padding = test.padding, .resourceRotation = Vector3(0.0f, 45.0f, 0.0f)});
        EXPECT_TRUE(Near(heap.GetNewResourcePosition(Vector3(1.0f), test.slot), test.position)) << test.name;
        EXPECT_TRUE(Near(heap.GetNewResourceRotation(), Vector3(0.0f, 45.0f, 0.0f))) << test.name;
    }
}

TEST_F(HeapLayout, AGridHeapSeatsItsFirstObjectInSlotZeroTurnedAsTheGridSays) {
    CubicHeap& heap = BuildHeap<CubicHeap>();
    heap.SetGrid({.heapSize = {2, 2}, .padding = Vector3(0.1f), .resourceRotation = Vector3(0.0f, 30.0f, 0.0f)});
    Resource& coin = Make(ResourceType::Money, Vector3(3.0f, 0.0f, 0.0f));
    coin.WarpTo(heap);
    EXPECT_TRUE(Near(coin.GetTransform().GetLocalPosition(), heap.GetNewResourcePosition(coin.Bounds(), 0)));
    // The check above uses the heap's own formula on both sides, so this one confirms
    // independently that the object sits left of the centre.
    EXPECT_LT(coin.GetTransform().GetLocalPosition().x, 0.0f) << "slot 0 is the grid's left column";
    EXPECT_TRUE(Near(coin.GetTransform().GetLocalEulerAngles(), Vector3(0.0f, 30.0f, 0.0f), 1e-3f));
}

TEST_F(HeapLayout, AColumnStacksObjectsOnEachOtherAndClosesUpWhenOneLeaves) {
    HeapOptions options;
    options.settings.resourceSize = Vector3(0.5f);
    Heap& heap = BuildHeap(options);
    std::vector<Resource*> coins;
    for (int i = 0; i < 3; ++i) {
        coins.push_back(&Make(ResourceType::Money));
        coins.back()->WarpTo(heap);
    }
    // The height of one object as scaled by the heap's resourceSize of 0.5.
    const float step = coins[0]->Bounds().y * 0.5f;
    // With a step of 0 all the expected positions would coincide and the checks below would pass
    // without proving anything.
    ASSERT_GT(step, 0.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(coins[static_cast<size_t>(i)]->GetTransform().GetLocalPosition(), Vector3(0.0f, step * i, 0.0f)))
            << "slot " << i;
    }
    // Taking out the middle one moves the top object from 2 * step to step. The next arrival then
    // belongs at 2 * step, where a stack height that was not reduced would put it at 3 * step.
    ASSERT_TRUE(heap.Remove(*coins[1], true));
    EXPECT_TRUE(Near(coins[2]->GetTransform().GetLocalPosition(), Vector3(0.0f, step, 0.0f))) << "the top sinks into the gap";
    Resource& next = Make(ResourceType::Money);
    next.WarpTo(heap);
    EXPECT_TRUE(Near(next.GetTransform().GetLocalPosition(), Vector3(0.0f, 2.0f * step, 0.0f)))
        << "the stack's height shrank with the removal";
}

TEST_F(HeapTaking, TakingReturnsTheHighestIndexAndRemovalRenumbersTheOnesAbove) {
    Heap& heap = BuildHeap();
    std::vector<Resource*> held;
    for (int i = 0; i < 5; ++i) {
        held.push_back(&Make(ResourceType::Meat));
        held.back()->WarpTo(heap);
    }
    Resource* taken = nullptr;
    ASSERT_TRUE(heap.GetResource(taken));
    EXPECT_EQ(taken, held[4]);
    EXPECT_EQ(heap.IndexOf(*taken), -1) << "a taken object is no longer the heap's";

    // After the take, indices 0 to 3 remain. Removing index 1 leaves index 0 alone and moves 2 and
    // 3 down by one, so the numbering has no gap.
    ASSERT_TRUE(heap.Remove(*held[1], true));
    EXPECT_EQ(heap.IndexOf(*held[0]), 0);
    EXPECT_EQ(heap.IndexOf(*held[2]), 1);
    EXPECT_EQ(heap.IndexOf(*held[3]), 2);
    EXPECT_EQ(heap.Count(), 3);
    EXPECT_FALSE(heap.Remove(*held[1], true)) << "removed twice";
}

TEST_F(HeapTaking, ObjectsStillFlyingInAreCountedButNeverTaken) {
    HeapOptions options;
    options.settings.jumpDuration = 0.5f;
    Heap& heap = BuildHeap(options);
    Resource& seated = Make(ResourceType::Meat);
    seated.WarpTo(heap);
    Resource& flying = Make(ResourceType::Meat, Vector3(4.0f, 0.0f, 0.0f));
    int received = 0;
    int added = 0;
    heap.OnReceived.Subscribe([&](Resource&) { ++received; });
    heap.OnAdded.Subscribe([&](Resource&) { ++added; });
    // The flight lasts 0.5 s and no frame is stepped until the end of the test, so everything up
    // to there sees the object in the air.
    flying.JumpTo(heap, true);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(added, 0) << "arrival waits for the landing";
    EXPECT_EQ(heap.Count(), 2);
    EXPECT_TRUE(heap.HasNonFlying());

    Resource* taken = nullptr;
    ASSERT_TRUE(heap.GetResource(taken));
    EXPECT_EQ(taken, &seated) << "the flying object has the higher index, but is not taken";
    // The heap still counts the flying object, yet the call fails and sets the output to null, so
    // a caller must not expect its old pointer to survive.
    EXPECT_FALSE(heap.GetResource(taken));
    EXPECT_EQ(taken, nullptr);
    EXPECT_FALSE(heap.HasNonFlying());

    // Just past the 0.5 s flight. Landing raises OnAdded and makes the object available for
    // taking.
    Seconds(0.6f);
    EXPECT_EQ(added, 1);
    ASSERT_TRUE(heap.GetResource(ResourceType::Meat, taken));
    EXPECT_EQ(taken, &flying);
    EXPECT_FALSE(heap.GetResource(taken)) << "an empty heap gives nothing";
}

TEST_F(HeapTaking, TakingByKindSkipsTheOtherKinds) {
    Heap& heap = BuildHeap();
    Resource& meat = Make(ResourceType::Meat);
    meat.WarpTo(heap);
    // Added last, so it has the higher index and would be the one returned if the kind were
    // ignored.
    Make(ResourceType::Money).WarpTo(heap);
    Resource* taken = nullptr;
    ASSERT_TRUE(heap.GetResource(ResourceType::Meat, taken));
    EXPECT_EQ(taken, &meat);
    EXPECT_FALSE(heap.GetResource(ResourceType::Alien, taken));
    EXPECT_EQ(heap.GetCount(ResourceType::Money), 1);
}

TEST_F(HeapTaking, AnAlwaysMaxHeapIsFullAgainRightAfterEveryRemovalAndNeverPastItsCapacity) {
    HeapOptions options;
    options.settings.alwaysMax = true;
    options.settings.maxCount = 3;
    options.preferred = &Kind(ResourceType::Meat);
    Heap& heap = BuildHeap(options);
    // The initial filling comes with the first frame. The refills after this line are checked
    // without another frame, so they must happen within the removing call itself.
    Frames(1);
    EXPECT_EQ(heap.Count(), 3);
    Resource* taken = nullptr;
    ASSERT_TRUE(heap.GetResource(taken));
    EXPECT_EQ(heap.Count(), 3);
    // Clearing refills as well: the three objects found afterwards are new ones of the preferred
    // kind.
    heap.Clear(true);
    EXPECT_EQ(heap.Count(), 3);
    EXPECT_EQ(heap.GetCount(ResourceType::Meat), 3);
}

TEST_F(HeapTaking, ClearingWithoutDestroyingDropsEverythingBackToTheGround) {
    Heap& heap = BuildHeap();
    Resource& coin = Make(ResourceType::Money);
    coin.WarpTo(heap);
    std::vector<int> removals;
    // OnRemoved passes a pointer that is null when the whole heap is cleared, so listeners have to
    // test it before use. The list records 1 for an object and 0 for null.
    heap.OnRemoved.Subscribe([&](Resource* removed) { removals.push_back(removed ? 1 : 0); });
    heap.Clear(false);
    EXPECT_TRUE(heap.IsEmpty());
    EXPECT_TRUE(coin.IsFell()) << "it lies free and may be picked up";
    EXPECT_THAT(removals, ::testing::ElementsAre(0)) << "one removal, without an object";
}

TEST_F(HeapTaking, UnitsCountThePacketsWhileCountsCountTheObjects) {
    Heap& heap = BuildHeap();
    Resource& packet = Make(ResourceType::Money);
    packet.SetCount(5);
    packet.WarpTo(heap);
    Make(ResourceType::Money).WarpTo(heap);
    EXPECT_EQ(heap.Count(), 2);
    // The packet's 5 units plus the single coin make 6, while both object counts stay at 2.
    EXPECT_EQ(heap.GetResourcesCount(), 6);
    EXPECT_EQ(heap.GetCount(ResourceType::Money), 2);
}

TEST_F(HeapDisplay, TheBubbleShowsHowManyOfItsKindTheHeapHoldsOfItsCapacity) {
    HeapOptions options;
    options.preferred = &Kind(ResourceType::Meat);
    options.bubble = true;
    Heap& heap = BuildHeap(options);
    Bubble& bubble = *heap.GetBubble();
    // Looks the text up anew on each call, so every check reads what is displayed at that moment.
    auto shown = [&] { return bubble.ElementOf(ResourceType::Meat)->Text()->GetText(); };
    EXPECT_EQ(shown(), "0/8");
    Make(ResourceType::Meat).WarpTo(heap);
    Make(ResourceType::Meat).WarpTo(heap);
    EXPECT_EQ(shown(), "2/8");
    Resource* taken = nullptr;
    heap.GetResource(taken);
    EXPECT_EQ(shown(), "1/8");
    // Changing the capacity rewrites the text too, although the one object held stays the same.
    heap.SetMax(4);
    EXPECT_EQ(shown(), "1/4");
    heap.Clear(true);
    EXPECT_EQ(shown(), "0/4");
    heap.SetMax(0);
    EXPECT_FALSE(bubble.ElementOf(ResourceType::Meat)->GetSceneObject().IsActiveSelf()) << "a maximum of 0 hides it";
    // Captures from here on, so the message found below belongs to the negative capacity.
    Engine::ScopedLogCapture log;
    heap.SetMax(-2);
    EXPECT_EQ(heap.MaxCount(), 0) << "a negative capacity is refused";
    EXPECT_TRUE(log.Contains("a capacity of -2 reads as 0"));
}

TEST_F(HeapDisplay, FollowTargetNamesKeepCountingAcrossCapacityChanges) {
    HeapOptions options;
    options.settings.carryType = Infrastructure::Enums::ResourceCarryType::Follow;
    options.settings.maxCount = 2;
    Heap& heap = BuildHeap(options);
    auto targetNames = [&] {
        std::vector<std::string> names;
        for (const Engine::Transform* child : heap.GetTransform().Children()) {
            const std::string& name = child->GetSceneObject().GetName();
            // Skips targets that are already being destroyed, because they can still be listed
            // among the children.
            if (name.starts_with("ResourceFollowTarget_") && !child->GetSceneObject().IsDestroying()) names.push_back(name);
        }
        return names;
    };
    EXPECT_THAT(targetNames(), ::testing::ElementsAre("ResourceFollowTarget_0", "ResourceFollowTarget_1"));
    Resource& coin = Make(ResourceType::Money);
    coin.WarpTo(heap);
    // The capacity is the same as before, yet the free target is replaced: number 0 stays with the
    // coin, 1 goes, and 2 and 3 are new. Numbers are not reused, so a name never refers to two
    // different targets.
    heap.SetMax(2);
    Frames(1);
    EXPECT_THAT(targetNames(), ::testing::ElementsAre("ResourceFollowTarget_0", "ResourceFollowTarget_2",
                                                      "ResourceFollowTarget_3"))
        << "the assigned target stays; free ones are made anew under new numbers";
    EXPECT_EQ(coin.FollowTarget()->GetSceneObject().GetName(), "ResourceFollowTarget_0");
}

TEST(HeapSettings, AWrongFieldStopsTheLoadNamingIt) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Strict reading also refuses names that differ only in case: "maxcount" is an unknown field,
    // not another spelling of maxCount.
    constexpr Case kCases[] = {
        {R"({"maxCount": -1})", "heap.json: /maxCount: expected 0 or more"},
        {R"({"jumpDuration": -0.2})", "heap.json: /jumpDuration: expected 0 or more"},
        {R"({"carryType": "Dangle"})", "heap.json: /carryType: expected \"Default\" or \"Follow\""},
        {R"({"maxcount": 3})", "heap.json: /maxcount: unknown field"},
    };
    for (const auto [text, fault] : kCases) {
        std::string message;
        try {
            // The settings returned are ignored, since only the exception matters. If none comes,
            // the message stays empty and the prefix check fails.
            Heap::Settings::Read(Engine::JsonReader(Engine::Json::parse(text), "heap.json", Engine::JsonReader::Mode::Strict));
        } catch (const Engine::AuthoringError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, ::testing::StartsWith(fault)) << text;
    }
}

} // namespace
} // namespace HeapTesting
