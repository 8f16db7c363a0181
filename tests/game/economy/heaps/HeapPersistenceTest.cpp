/*
 * Checks that a heap with an id keeps its contents in the preferences and gets them back. The
 * tests write a record or an older plain count under the heap's keys, build a heap, step one frame
 * and compare what it holds. That first frame matters: the heap reads its stored contents then,
 * and writes nothing before it. Saving is provoked by an application pause or by destroying the
 * heap, and the last test covers the record's text form alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/economy/heaps/HeapRecord.h"
#include "tests/game/economy/heaps/HeapScene.h"

namespace HeapTesting {
namespace {

using Gameplay::Heaps::HeapRecord;

// Both keys end in the id that SavableHeap assigns, so the id and the two keys must change
// together.
constexpr const char* kRecordKey = "StringDataValue Heap_pile";
constexpr const char* kOldCountKey = "IntDataValue Heap_pile";

// What a heap holds, in index order, as "Kind xUnits".
std::vector<std::string> Contents(const Heap& heap) {
    std::vector<std::string> contents;
    std::vector<Resource*> held;
    heap.HeldResources(held);
    for (const Resource* resource : held) {
        // Count() here is the units inside one object, so a packet of five coins reads "Money x5"
        // and is still a single entry.
        contents.push_back(Infrastructure::ToString(resource->Type()) + " x" + std::to_string(resource->Count()));
    }
    return contents;
}

class HeapPersistence : public HeapScene {
protected:
    // Every heap built here has the same id and therefore shares one record, which lets a second
    // heap stand for the next run. A null preferred kind is allowed.
    Heap& SavableHeap(const ResourceData* preferred, int capacity = 8, bool alwaysMax = false) {
        HeapOptions options;
        options.id = "pile";
        options.preferred = preferred;
        options.settings.isHeapSavable = true;
        options.settings.maxCount = capacity;
        options.settings.alwaysMax = alwaysMax;
        return BuildHeap(options);
    }
};

TEST_F(HeapPersistence, WhatWasKeptComesBackAtTheFirstFrameWithoutFlightsAndWithinTheCapacity) {
    // An empty record or oldCount means that its key is not written at all. The reloaded list is
    // in index order, since a record also keeps the order of the objects.
    struct Case {
        const char* name;
        std::optional<std::string> record;
        std::optional<int> oldCount;
        std::optional<ResourceType> preferred;
        int capacity;
        bool alwaysMax;
        std::vector<std::string> reloaded;
    };
    // Three objects holding 7 units. Capacity counts objects: a capacity of 2 keeps both pieces of
    // meat and drops the packet, while an always-max heap of 4 adds just one object of its
    // preferred kind.
    const std::string mixed = R"({"version":2,"objects":[{"type":"Meat","units":1,"count":2},)"
                              R"({"type":"Money","units":5,"count":1}]})";
    const Case kCases[] = {
        {"kinds and packets come back as they were", mixed, std::nullopt, ResourceType::Meat, 8, false,
         {"Meat x1", "Meat x1", "Money x5"}},
        {"a heap that prefers nothing still reloads its record", mixed, std::nullopt, std::nullopt, 8, false,
         {"Meat x1", "Meat x1", "Money x5"}},
        {"an old count is that many of the preferred kind", std::nullopt, 5, ResourceType::Meat, 8, false,
         {"Meat x1", "Meat x1", "Meat x1", "Meat x1", "Meat x1"}},
        {"an old count names no kind, so a heap preferring none reloads nothing", std::nullopt, 5, std::nullopt, 8,
         false, {}},
        {"an old count past the capacity stops at it", std::nullopt, 12, ResourceType::Meat, 3, false,
         {"Meat x1", "Meat x1", "Meat x1"}},
        {"a record past the capacity stops at it", mixed, std::nullopt, ResourceType::Meat, 2, false,
         {"Meat x1", "Meat x1"}},
        {"an always-max heap takes its record first and tops up to its capacity", mixed, std::nullopt,
         ResourceType::Money, 4, true, {"Meat x1", "Meat x1", "Money x5", "Money x1"}},
        {"an always-max heap with an old count is not filled past its capacity", std::nullopt, 3, ResourceType::Meat, 3,
         true, {"Meat x1", "Meat x1", "Meat x1"}},
        {"a damaged record gives way to the old count", std::string("{\"version\":2,\"obj"), 2, ResourceType::Meat, 8,
         false, {"Meat x1", "Meat x1"}},
        {"a record naming an unknown kind is not guessed at",
         std::string(R"({"version":2,"objects":[{"type":"Gold","units":1,"count":2}]})"), std::nullopt,
         ResourceType::Meat, 8, false, {}},
        {"a record of another version is not guessed at",
         std::string(R"({"version":3,"objects":[{"type":"Meat","units":1,"count":2}]})"), std::nullopt,
         ResourceType::Meat, 8, false, {}},
    };
    for (const Case& test : kCases) {
        // Destroying the heap at the end of a round saves it under the same key, so without this
        // the next case would read the previous contents.
        Engine::PlayerPrefs::DeleteAll();
        if (test.record) Engine::PlayerPrefs::SetString(kRecordKey, *test.record);
        if (test.oldCount) Engine::PlayerPrefs::SetInt(kOldCountKey, *test.oldCount);
        Heap& heap = SavableHeap(test.preferred ? &Kind(*test.preferred) : nullptr, test.capacity, test.alwaysMax);
        int flights = 0;
        // Subscribed before the frame is stepped, because the reload happens in that frame and its
        // events would be missed afterwards.
        heap.OnReceived.Subscribe([&](Resource& resource) { flights += resource.HasFlight() ? 1 : 0; });
        Frames(1);
        EXPECT_EQ(Contents(heap), test.reloaded) << test.name;
        EXPECT_EQ(flights, 0) << test.name;
        EXPECT_FALSE(heap.HasNonFlying() && heap.Count() != static_cast<int>(test.reloaded.size())) << test.name;
        world.DestroyImmediate(heap.GetSceneObject());
    }
}

TEST_F(HeapPersistence, APauseWritesTheRecordWhichTheNextRunReadsAndTheOldCountIsDropped) {
    Engine::PlayerPrefs::SetInt(kOldCountKey, 2);
    Heap& heap = SavableHeap(&Kind(ResourceType::Meat));
    // Turns the old count into two pieces of meat. A pause before this frame would come before the
    // heap has read anything.
    Frames(1);
    Resource& packet = Make(ResourceType::Money);
    packet.SetCount(7);
    packet.WarpTo(heap);
    world.NotifyApplicationPause(true);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kOldCountKey)) << "a later read must not find two answers";
    ASSERT_TRUE(Engine::PlayerPrefs::Save());

    store.Reopen();
    // Destruction makes the old heap save once more, so the values are deleted and the store is
    // reopened after it. What the next heap finds then has to come from the earlier Save.
    world.DestroyImmediate(heap.GetSceneObject());
    Engine::PlayerPrefs::DeleteAll();
    store.Reopen();
    Heap& next = SavableHeap(&Kind(ResourceType::Meat));
    Frames(1);
    EXPECT_THAT(Contents(next), ::testing::ElementsAre("Meat x1", "Meat x1", "Money x7"));
}

TEST_F(HeapPersistence, DestroyingTheHeapSavesItButNotBeforeItReadWhatWasKept) {
    const std::string kept = R"({"version":2,"objects":[{"type":"Meat","units":1,"count":3}]})";
    Engine::PlayerPrefs::SetString(kRecordKey, kept);
    Heap& early = SavableHeap(&Kind(ResourceType::Meat));
    // The heap is still empty here because its reload has not run. Saving now would replace three
    // stored objects with none.
    world.DestroyImmediate(early.GetSceneObject());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kRecordKey), kept) << "a heap gone before its first frame erases nothing";

    Heap& heap = SavableHeap(&Kind(ResourceType::Meat));
    Frames(1);
    Resource* taken = nullptr;
    ASSERT_TRUE(heap.GetResource(taken));
    taken->Release(true);
    // Destroy is followed by a frame to let it take effect, unlike DestroyImmediate above. The
    // record is read only after that and holds 3 - 1 = 2 objects.
    world.Destroy(heap.GetSceneObject());
    Frames(1);
    const std::optional<HeapRecord> saved = HeapRecord::Parse(Engine::PlayerPrefs::GetString(kRecordKey), "test");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ObjectCount(), 2);
}

TEST(HeapRecord, RunsOfTheSameKindAndUnitsAreJoinedAndReadBack) {
    HeapRecord record;
    record.Append(ResourceType::Meat, 1);
    record.Append(ResourceType::Meat, 1);
    record.Append(ResourceType::Money, 5);
    // The same kind and units as the first run, but with money between them, so it opens a run of
    // its own. Joining it to the first would change the order in which objects are reloaded.
    record.Append(ResourceType::Meat, 1);
    const std::string text = record.Write();
    EXPECT_EQ(text, R"({"version":2,"objects":[{"type":"Meat","units":1,"count":2},)"
                    R"({"type":"Money","units":5,"count":1},{"type":"Meat","units":1,"count":1}]})");
    const std::optional<HeapRecord> read = HeapRecord::Parse(text, "test");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->objects, record.objects);
    // Each text is valid JSON, so it is the content that gets refused: zero units, a negative
    // count, a root that is not an object and a missing version.
    for (const char* broken : {R"({"version":2,"objects":[{"type":"Meat","units":0,"count":2}]})",
                               R"({"version":2,"objects":[{"type":"Meat","units":1,"count":-4}]})",
                               R"([1,2])", R"({"objects":[]})"}) {
        EXPECT_FALSE(HeapRecord::Parse(broken, "test")) << broken;
    }
}

} // namespace
} // namespace HeapTesting
