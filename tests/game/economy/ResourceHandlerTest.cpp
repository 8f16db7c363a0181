/*
 * Drives the per-kind balances through add, subtract, save and load, comparing the count in
 * memory, the value in the preference store and the ordered events. The handler's balances are
 * static, so a case that needs a fresh read calls ResetEntries and seeds the store first; the next
 * access then picks up the seeded key. BalanceEvents is created after that setup, so its list
 * holds just what the call under test raised. Writing a key and flushing it to disk are separate
 * steps, which is why some checks read the live store and others open the disk copy.
 */
#include "game/economy/ResourceHandler.h"

#include "engine/base/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/game/economy/BalanceFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Gameplay::Resources::ResourceHandler;
using Infrastructure::Enums::ResourceType;
using Lines = std::vector<std::string>;
using Testing::BalanceEvents;

class ResourceHandlerTest : public Testing::BalanceTest {};

TEST_F(ResourceHandlerTest, AddRaisesAddedBeforeTheBalanceGrowsThenTheNewValue) {
    ResourceHandler::AddResource(ResourceType::Meat, 3, false);
    // Created after the first add, so the list starts with the second one and its new total, 3 + 5
    // = 8.
    BalanceEvents events;
    // No balance is -1, so a handler that is not called cannot pass the check for 3.
    int seenByAddedHandler = -1;
    // Reads the balance from inside the event: 3 means the add has been announced but not applied,
    // 8 would mean the order was reversed.
    const Engine::EventToken token = ResourceHandler::OnValueAdded.Subscribe(
        [&](ResourceType type, int, Engine::Vector3, bool) { seenByAddedHandler = ResourceHandler::GetResourceCount(type); });

    EXPECT_TRUE(ResourceHandler::AddResource(ResourceType::Meat, 5, false, {10.0f, 20.0f, 0.0f}, true));
    // The event is static and the handler captures a local by reference, so it must be gone before
    // this test returns.
    ResourceHandler::OnValueAdded.Unsubscribe(token);

    EXPECT_EQ(seenByAddedHandler, 3) << "counters start their fly-in from the old number";
    EXPECT_EQ(events.Lines, (Lines{"added Meat 5", "changed Meat 8"}));
    EXPECT_EQ(events.Positions, (std::vector<Engine::Vector3>{{10.0f, 20.0f, 0.0f}}));
    EXPECT_EQ(events.Flies, (std::vector<bool>{true}));
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), 8);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 0) << "kinds keep separate balances";
}

TEST_F(ResourceHandlerTest, SubtractionTakesUpToTheWholeBalanceAndFailsBeyondWithoutATrace) {
    struct Case {
        int balance;
        int subtracted;
        bool taken;
        Lines events;
    };
    // The edge is subtracted == balance: 5 from 5 is taken and leaves 0, while 5 from 4 is refused
    // with no event. Taking 0 from 0 counts as a success and still raises both events.
    const Case kCases[] = {
        {4, 5, false, {}},
        {5, 5, true, {"subtracted Meat 5", "changed Meat 0"}},
        {9, 5, true, {"subtracted Meat 5", "changed Meat 4"}},
        {0, 0, true, {"subtracted Meat 0", "changed Meat 0"}},
    };
    for (const Case& test : kCases) {
        // Drops the balance kept from the previous case; without this the seeded value would not
        // be read.
        ResourceHandler::ResetEntries();
        store->SetInt("IntDataValue Meat", test.balance);
        BalanceEvents events;
        EXPECT_EQ(ResourceHandler::TrySubtractResource(ResourceType::Meat, test.subtracted, true), test.taken)
            << test.balance;
        EXPECT_EQ(events.Lines, test.events) << test.balance;
        const int expected = test.taken ? test.balance - test.subtracted : test.balance;
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), expected) << test.balance;
        // autoSave is on, so the store has to agree with memory in both outcomes: 9 - 5 is stored
        // as 4, and a refused 4 stays 4.
        EXPECT_EQ(store->GetInt("IntDataValue Meat"), expected) << test.balance;
    }
}

TEST_F(ResourceHandlerTest, NegativeAddIsASubtractionOfItsMagnitude) {
    struct Case {
        int added;
        bool result;
        int balance;
        Lines events;
    };
    // From 10, adding -10 empties the balance, and -11 is refused whole instead of stopping at 0.
    // The smallest int has no positive counterpart, so its magnitude does not fit in an int; it
    // too must be refused with the 10 untouched.
    const Case kCases[] = {
        {-4, true, 6, {"subtracted Money 4", "changed Money 6"}},
        {-10, true, 0, {"subtracted Money 10", "changed Money 0"}},
        {-11, false, 10, {}},
        {std::numeric_limits<int>::min(), false, 10, {}},
    };
    for (const Case& test : kCases) {
        ResourceHandler::ResetEntries();
        store->SetInt("IntDataValue Money", 10);
        BalanceEvents events;
        EXPECT_EQ(ResourceHandler::AddResource(ResourceType::Money, test.added, true, {1.0f, 1.0f, 0.0f}, true),
                  test.result)
            << test.added;
        EXPECT_EQ(events.Lines, test.events) << test.added;
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), test.balance) << test.added;
        EXPECT_EQ(store->GetInt("IntDataValue Money"), test.balance) << "autoSave carries over: " << test.added;
    }
}

TEST_F(ResourceHandlerTest, NegativeSubtractionIsLoggedAndRefused) {
    ResourceHandler::AddResource(ResourceType::Alien, 5, true);
    BalanceEvents events;
    Engine::ScopedLogCapture log;
    // A negative amount is not turned into an add, unlike the mirrored case in AddResource: the
    // balance stays 5 and does not become 8.
    EXPECT_FALSE(ResourceHandler::TrySubtractResource(ResourceType::Alien, -3, true));
    EXPECT_TRUE(log.Contains("Can't subtract negative value"));
    EXPECT_TRUE(events.Lines.empty());
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Alien), 5);
}

TEST_F(ResourceHandlerTest, BalanceStopsAtTheLargestIntInsteadOfWrapping) {
    // One below the limit, so just 1 of the next 5 units fits. The add still reports success and
    // the other 4 are dropped.
    ResourceHandler::AddResource(ResourceType::Money, std::numeric_limits<int>::max() - 1, false);
    EXPECT_TRUE(ResourceHandler::AddResource(ResourceType::Money, 5, false));
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), std::numeric_limits<int>::max());
    // Taking the full limit must work too, which shows the clamped balance is an ordinary one.
    EXPECT_TRUE(ResourceHandler::TrySubtractResource(ResourceType::Money, std::numeric_limits<int>::max(), false));
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 0);
}

TEST_F(ResourceHandlerTest, AutoSaveWritesTheStoreAndAsksTheFrameLoopForAFlush) {
    ResourceHandler::AddResource(ResourceType::Meat, 7, true);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store->GetInt("IntDataValue Meat", -1), 7);
    EXPECT_TRUE(store->SaveRequested());
    EXPECT_FALSE(store.OpenOnDisk()->HasKey("IntDataValue Meat")) << "saving the balance does not flush in the frame";

    ResourceHandler::AddResource(ResourceType::Money, 4, false);
    EXPECT_FALSE(store->HasKey("IntDataValue Money")) << "without autoSave only memory changes";

    // The explicit flush carries over what the store holds: Meat reaches the disk, Money was not
    // written to the store and so does not.
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    EXPECT_EQ(store.OpenOnDisk()->GetInt("IntDataValue Meat", -1), 7);
    EXPECT_FALSE(store.OpenOnDisk()->HasKey("IntDataValue Money"));
}

TEST_F(ResourceHandlerTest, SaveDataWritesOnlyTheKindsInUse) {
    ResourceHandler::AddResource(ResourceType::Money, 4, false);
    ResourceHandler::AddResource(ResourceType::Meat, 2, false);
    // Alien has not been touched since the reset, so even naming it directly creates no key.
    ResourceHandler::SaveData(ResourceType::Alien);
    EXPECT_FALSE(store->HasKey("IntDataValue Alien")) << "an unused kind has nothing to save";
    ResourceHandler::SaveData(ResourceType::Meat);
    EXPECT_EQ(store->GetInt("IntDataValue Meat", -1), 2);
    EXPECT_FALSE(store->HasKey("IntDataValue Money"));

    // Without an argument the save covers Money and Meat, the two kinds used above, and still
    // skips Alien.
    ResourceHandler::SaveData();
    EXPECT_EQ(store->GetInt("IntDataValue Money", -1), 4);
    EXPECT_FALSE(store->HasKey("IntDataValue Alien"));
    EXPECT_FALSE(store.OpenOnDisk()->HasKey("IntDataValue Money")) << "the bulk save does not flush either";
}

// Balances no run writes: read as 0 with one line naming the key, and counted up from there.
TEST_F(ResourceHandlerTest, AStoredBalanceNoRunWritesReadsAsZeroWithOneLineNamingItsKey) {
    struct Case {
        const char* name;
        std::function<void(Engine::PreferenceStore&)> store;
    };
    const Case cases[] = {
        {"a negative balance", [](Engine::PreferenceStore& s) { s.SetInt("IntDataValue Money", -50); }},
        {"a balance stored as text", [](Engine::PreferenceStore& s) { s.SetString("IntDataValue Money", "120"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.Reopen();
        ResourceHandler::ResetEntries();
        // Written after the reset, so the next read meets the bad value and not a remembered
        // balance.
        c.store(store.Store());
        Engine::ScopedLogCapture log;
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 0);
        // The second read has to come from memory: if it went back to the store, the line would be
        // logged twice.
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 0);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count("\"IntDataValue Money\""), 1);
        // Counting starts from the 0 that was read, so 0 + 5 replaces the bad entry with a plain
        // 5.
        ResourceHandler::AddResource(ResourceType::Money, 5, true);
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 5);
        EXPECT_EQ(store->GetInt("IntDataValue Money"), 5);
    }
}

TEST_F(ResourceHandlerTest, EachKindIsKeptUnderItsNameAndSurvivesTheNextRun) {
    struct Case {
        ResourceType type;
        const char* key;
        int amount;
    };
    constexpr Case kCases[] = {
        {ResourceType::Money, "IntDataValue Money", 12},
        {ResourceType::Alien, "IntDataValue Alien", 3},
        {ResourceType::Meat, "IntDataValue Meat", 40},
    };
    for (const auto& [type, key, amount] : kCases) ResourceHandler::AddResource(type, amount, true);
    // autoSave stops at the store, so without this flush the reopened store would have nothing to
    // give back.
    ASSERT_TRUE(Engine::PlayerPrefs::Save());

    store.Reopen();
    // Clears the static balances as a new process would; otherwise the counts below could come
    // from memory.
    ResourceHandler::ResetEntries();
    for (const auto& [type, key, amount] : kCases) {
        EXPECT_EQ(store->GetInt(key, -1), amount) << key;
        EXPECT_EQ(ResourceHandler::GetResourceCount(type), amount) << key;
    }
}

TEST_F(ResourceHandlerTest, LoadAllDataReadsTheStoreAndRaisesSetForEveryKindInOrder) {
    store->SetInt("IntDataValue Money", 3);
    store->SetInt("IntDataValue Meat", 9);
    ResourceHandler::AddResource(ResourceType::Meat, 5, false);
    // The first use of a kind loads its stored balance before adding: 9 + 5 = 14.
    ASSERT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), 14);

    BalanceEvents events;
    ResourceHandler::LoadAllData();
    // Alien has no key and is still announced, with 0, so a listener hears about each kind.
    EXPECT_EQ(events.Lines, (Lines{"set Money 3", "set Alien 0", "set Meat 9"}))
        << "the unsaved 5 Meat are dropped: loading reads what is stored";
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), 9);
}

} // namespace
