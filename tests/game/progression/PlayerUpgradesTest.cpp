/*
 * Exercises the upgrade shop against small hand-made price tables and then against the shipped
 * ones. A purchase reads the saved level from PlayerSavedData, takes the price from the matching
 * table, charges ResourceHandler and stores the next level, which raises OnUpgradeLevelChanged.
 * Levels and balances are reached through static calls and outlive a PlayerUpgrades object, so the
 * tests set them explicitly before each purchase they check. The last two tests swap the
 * process-wide AuthoredData root instead, and must do so before calling Load.
 */
#include "game/progression/PlayerUpgrades.h"

#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Gameplay::Characters::PetOwnerRadiusData;
using Gameplay::Characters::PlayerUpgrades;
using Gameplay::Characters::ProgressStatData;
using Gameplay::Resources::PetOwnerBackpack;
using Gameplay::Resources::ResourceCost;
using Gameplay::Resources::ResourceHandler;
using Infrastructure::PlayerSavedData;
using Infrastructure::UpgradeType;
using Infrastructure::Enums::ResourceType;

constexpr ResourceCost Meat(int count) { return {ResourceType::Meat, count}; }
constexpr ResourceCost Money(int count) { return {ResourceType::Money, count}; }

// Small tables: leash 3 levels, speed 2, bite 1 (maximum from the start), backpack 3, group capture 2.
PlayerUpgrades Tables() {
    // Each row pairs the price of leaving a level with the value held at that level. For the
    // backpack, level 0 holds 6 and paying 30 leads to level 1, which holds 8. The price in a last
    // row is therefore never charged; 999 there makes a wrong charge easy to notice.
    return PlayerUpgrades(
        ProgressStatData<PetOwnerRadiusData>("leash", "LEASH", "", {{Meat(10), {4, 14, 18}}, {Meat(20), {5, 15, 19}},
                                                                    {Meat(999), {6, 16, 20}}}),
        ProgressStatData<float>("speed", "SPEED", "", {{Money(15), 1.0f}, {Money(999), 1.2f}}),
        ProgressStatData<float>("bite", "BITE", "", {{Meat(1), 1.0f}}),
        ProgressStatData<int>("backpack", "BACKPACK", "", {{Meat(30), 6}, {Meat(60), 8}, {Meat(999), 10}}),
        ProgressStatData<int>("group", "GROUP", "", {{Money(50), 1}, {Money(999), 2}}));
}

// Balances are static state, so they are reset on both sides of a test to keep one test's
// resources out of the next. The store is a member, so it already exists when SetUp runs and still
// exists during TearDown.
class PlayerUpgradesTest : public ::testing::Test {
protected:
    void SetUp() override { ResourceHandler::ResetEntries(); }
    void TearDown() override { ResourceHandler::ResetEntries(); }

    // Sets an absolute balance by removing all that is there and then adding the wanted amount.
    // Adding alone would carry a previous row's remainder over: 29 left from one case plus 30 for
    // the next would give 59.
    void SetBalance(ResourceType type, int amount) {
        ResourceHandler::TrySubtractResource(type, ResourceHandler::GetResourceCount(type), false);
        ResourceHandler::AddResource(type, amount, false);
    }

    Testing::TestStore store;
    const PlayerUpgrades upgrades = Tables();
};

TEST_F(PlayerUpgradesTest, TablesAreListedInTheWindowsRowOrder) {
    std::vector<UpgradeType> order;
    std::vector<std::string> names;
    for (const auto& [type, table] : upgrades.ProgressStats()) {
        order.push_back(type);
        names.push_back(table->Name());
    }
    EXPECT_EQ(order, (std::vector<UpgradeType>{UpgradeType::CaptureRadius, UpgradeType::MoveSpeed,
                                               UpgradeType::CaptureSpeed, UpgradeType::BackpackCapacity,
                                               UpgradeType::GroupCapture}));
    EXPECT_EQ(names, (std::vector<std::string>{"LEASH", "SPEED", "BITE", "BACKPACK", "GROUP"}));
    // A type without a table yields null, not a neighbouring table, so a caller with an unchecked
    // type has to test the result.
    EXPECT_EQ(upgrades.ProgressStat(static_cast<UpgradeType>(5)), nullptr);
}

// Checks a refused purchase as closely as a successful one: level, balance, change event and save
// request must either all move or all stay.
TEST_F(PlayerUpgradesTest, APurchaseHappensOnlyWhenTheBalancePaysThePrice) {
    struct Case {
        int balance;
        bool bought;
    };
    // The price of the first backpack step is 30, so the rows sit one below it, exactly on it and
    // above it. With 45 the purchase leaves 15.
    constexpr Case kCases[] = {{29, false}, {30, true}, {45, true}};
    for (const auto [balance, bought] : kCases) {
        // The level outlives a row, so without this the row after a successful purchase would
        // start at level 1 and face the price of 60.
        PlayerSavedData::SetUpgradeLevel(UpgradeType::BackpackCapacity, 0);
        SetBalance(ResourceType::Meat, balance);
        // Uses up the save requests made by the setup above, so that the flush at the end of the
        // row reports only what the purchase asked for.
        store.FlushAtFrameEnd();
        std::vector<UpgradeType> changes;
        // Subscribed after the level reset, so that reset is not counted as a change.
        const Engine::EventToken token =
            PlayerSavedData::OnUpgradeLevelChanged.Subscribe([&](UpgradeType type) { changes.push_back(type); });

        EXPECT_EQ(upgrades.TryBuyNextLevel(UpgradeType::BackpackCapacity), bought) << balance;
        // The handler refers to a vector local to this row, so it has to be gone from the static
        // event before the row ends.
        PlayerSavedData::OnUpgradeLevelChanged.Unsubscribe(token);

        EXPECT_EQ(PlayerSavedData::GetUpgradeLevel(UpgradeType::BackpackCapacity), bought ? 1 : 0) << balance;
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), bought ? balance - 30 : balance) << balance;
        EXPECT_EQ(changes.size(), bought ? 1u : 0u) << balance;
        EXPECT_EQ(store.FlushAtFrameEnd(), bought) << "a refused purchase asks to keep nothing";
    }
}

// Level and price have to be kept together: a new level stored beside the old balance would hand
// the player the upgrade for free after a restart.
TEST_F(PlayerUpgradesTest, ThePaidBalanceReachesTheDiskWithTheNewLevel) {
    SetBalance(ResourceType::Meat, 100);
    // Records the balance of 100 first. The later check for 90 can then pass only if the purchase
    // records the balance again.
    ResourceHandler::SaveData();
    ASSERT_TRUE(upgrades.TryBuyNextLevel(UpgradeType::CaptureRadius));
    EXPECT_TRUE(store.FlushAtFrameEnd());
    const auto onDisk = store.OpenOnDisk();
    // The fallback of -1 tells a missing key apart from a stored level of 0.
    EXPECT_EQ(onDisk->GetInt("CaptureRadiusUpgrade", -1), 1);
    EXPECT_EQ(onDisk->GetInt("IntDataValue Meat", -1), 90) << "the purchase's flush carries the paid balance";
}

TEST_F(PlayerUpgradesTest, TheLastLevelIsNeverCharged) {
    SetBalance(ResourceType::Meat, 10000);
    // Level 1 is the last but one of the three leash levels, so exactly one purchase, for 20,
    // remains.
    PlayerSavedData::SetUpgradeLevel(UpgradeType::CaptureRadius, 1);
    EXPECT_TRUE(upgrades.TryBuyNextLevel(UpgradeType::CaptureRadius));
    EXPECT_TRUE(upgrades.IsMaxLevel(UpgradeType::CaptureRadius));
    // The 9980 left would easily cover the 999 in the last row, so the refusal comes from the
    // level and not from the balance.
    EXPECT_FALSE(upgrades.TryBuyNextLevel(UpgradeType::CaptureRadius));
    EXPECT_EQ(PlayerSavedData::GetUpgradeLevel(UpgradeType::CaptureRadius), 2);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), 10000 - 20);

    EXPECT_TRUE(upgrades.IsMaxLevel(UpgradeType::CaptureSpeed)) << "a one-level table starts at its maximum";
    EXPECT_FALSE(upgrades.TryBuyNextLevel(UpgradeType::CaptureSpeed));
    EXPECT_EQ(PlayerSavedData::GetUpgradeLevel(UpgradeType::CaptureSpeed), 0);
}

// The answer must be true as soon as one table below its last level has an affordable price,
// wherever that table stands in the order.
TEST_F(PlayerUpgradesTest, AvailabilityLooksAtEveryUpgradeBelowItsMaximum) {
    struct Case {
        const char* situation;
        int meat;
        int money;
        std::vector<std::pair<UpgradeType, int>> levels;
        bool available;
    };
    // 9 meat and 14 money are each one short of the cheapest open steps, 10 and 15; the bite price
    // of 1 is covered but has no next level. With 50 money, speed is put at its maximum so that
    // only group capture, the last table, can answer. With 999 meat, the last leash and backpack
    // rows look affordable, so a check that ignored the maximum would wrongly say yes.
    const Case kCases[] = {
        {"nothing affordable", 9, 14, {}, false},
        {"only the one-level table's price is paid", 1, 0, {}, false},
        {"only the last-listed upgrade is affordable", 0, 50, {{UpgradeType::MoveSpeed, 1}}, true},
        {"a balance equal to the price", 10, 0, {}, true},
        {"every affordable upgrade is at its maximum", 999, 0,
         {{UpgradeType::CaptureRadius, 2}, {UpgradeType::BackpackCapacity, 2}}, false},
        {"a saved level past the table is at its maximum", 9999, 9999,
         {{UpgradeType::CaptureRadius, 7}, {UpgradeType::MoveSpeed, 7}, {UpgradeType::BackpackCapacity, 7},
          {UpgradeType::GroupCapture, 7}},
         false},
    };
    for (const Case& test : kCases) {
        // Saved levels persist between rows, so each row starts from 0 for all upgrades and then
        // applies only its own levels.
        for (const auto& member : Infrastructure::EnumMembers<UpgradeType>()) {
            PlayerSavedData::SetUpgradeLevel(member.value, 0);
        }
        for (const auto& [type, level] : test.levels) PlayerSavedData::SetUpgradeLevel(type, level);
        SetBalance(ResourceType::Meat, test.meat);
        SetBalance(ResourceType::Money, test.money);
        EXPECT_EQ(upgrades.CheckUpgradeAvailable(), test.available) << test.situation;
    }
}

TEST_F(PlayerUpgradesTest, ADamagedNegativeLevelReadsAndBuysAsTheFirstLevel) {
    PlayerSavedData::SetUpgradeLevel(UpgradeType::BackpackCapacity, -3);
    EXPECT_EQ(PlayerUpgrades::CurrentLevel(UpgradeType::BackpackCapacity), 0);
    // Passes the saved level straight to the table, without going through CurrentLevel, and still
    // expects the first value.
    EXPECT_EQ(upgrades.BackpackCapacity().GetValue(PlayerSavedData::GetUpgradeLevel(UpgradeType::BackpackCapacity)), 6);

    SetBalance(ResourceType::Meat, 30);
    EXPECT_TRUE(upgrades.CheckUpgradeAvailable());
    ASSERT_TRUE(upgrades.TryBuyNextLevel(UpgradeType::BackpackCapacity));
    // Adding one to the stored -3 would give -2, which still reads as level 0: the player would
    // pay 30 and gain nothing. The purchase has to count from the level as read.
    EXPECT_EQ(PlayerSavedData::GetUpgradeLevel(UpgradeType::BackpackCapacity), 1)
        << "the first level's price buys the second level, not a level that still reads as the first";
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), 0);
}

TEST_F(PlayerUpgradesTest, ABoughtBackpackLevelResizesTheBackpackAtOnce) {
    PetOwnerBackpack backpack(upgrades.BackpackCapacity().GetValue(PlayerUpgrades::CurrentLevel(UpgradeType::BackpackCapacity)));
    std::vector<int> capacities;
    backpack.OnStateChanged.Subscribe([&](int, int capacity) { capacities.push_back(capacity); });
    // What the pet owner does when an upgrade level changes.
    const Engine::EventToken token = PlayerSavedData::OnUpgradeLevelChanged.Subscribe([&](UpgradeType type) {
        if (type != UpgradeType::BackpackCapacity) return;
        // Reads the level again inside the handler, so the event must be raised after the new
        // level is stored; raised earlier, it would set the capacity to 6 again.
        backpack.UpgradeCapacity(upgrades.BackpackCapacity().GetValue(PlayerUpgrades::CurrentLevel(type)));
    });
    SetBalance(ResourceType::Meat, 30);
    const bool bought = upgrades.TryBuyNextLevel(UpgradeType::BackpackCapacity);
    // Removed before the checks, because the static event would otherwise keep a handler that
    // refers to this test's locals.
    PlayerSavedData::OnUpgradeLevelChanged.Unsubscribe(token);

    EXPECT_TRUE(bought);
    EXPECT_EQ(backpack.Capacity(), 8);
    EXPECT_EQ(capacities, (std::vector<int>{8}));
}

// The authored-data root is shared by the whole process, so the one in force before the test is
// remembered and put back even when a check fails.
class AuthoredUpgradesTest : public ::testing::Test {
protected:
    void SetUp() override { _previousRoot = Engine::AuthoredData::Root(); }
    void TearDown() override { Engine::AuthoredData::SetRoot(_previousRoot); }

    std::filesystem::path _previousRoot;
};

// Each shipped table has levels whose values never drop as the player buys them.
template <typename T, typename Key>
void ExpectGrowing(const ProgressStatData<T>& table, Key key, const char* name) {
    // A failed ASSERT leaves only this helper; the calling test goes on to its next table.
    ASSERT_GE(table.LevelCount(), 1) << name;
    EXPECT_FALSE(table.Name().empty()) << name;
    EXPECT_FALSE(table.Icon().empty()) << name;
    // Starts at 1 because each step looks back one level. For three levels it compares 1 with 0
    // and 2 with 1, and checks the prices of rows 0 and 1. The last row's price is left out since
    // it is never charged. Equal neighbouring values pass.
    for (int level = 1; level < table.LevelCount(); ++level) {
        EXPECT_GE(key(table.GetValue(level)), key(table.GetValue(level - 1))) << name << " level " << level;
        EXPECT_GT(table.GetLevelCost(level - 1).ResourceCount(), 0) << name << " level " << level - 1;
    }
}

TEST_F(AuthoredUpgradesTest, TheShippedTablesLoadAndGrowLevelByLevel) {
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    const PlayerUpgrades shipped = PlayerUpgrades::Load();
    ExpectGrowing(shipped.CaptureRadius(), [](const PetOwnerRadiusData& data) { return data.RopeDistance(); }, "leash");
    ExpectGrowing(shipped.MoveSpeed(), [](float value) { return value; }, "speed");
    ExpectGrowing(shipped.CaptureSpeed(), [](float value) { return value; }, "bite");
    ExpectGrowing(shipped.BackpackCapacity(), [](int value) { return value; }, "backpack");
    ExpectGrowing(shipped.GroupCapture(), [](int value) { return value; }, "group");
    EXPECT_GE(shipped.GroupCapture().GetValue(0), 1) << "at least one pet may bite an alien";
    EXPECT_GT(shipped.CaptureRadius().GetValue(0).RopeDistance(), 0.0f);
}

// Copies four of the five shipped tables into an empty root, so the only thing left to complain
// about is the group-capture file.
TEST_F(AuthoredUpgradesTest, AMissingTableStopsTheLoadNamingItsFile) {
    Testing::TempFolder folder;
    Engine::AuthoredData::SetRoot(folder.Path());
    const std::filesystem::path shipped = std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets/config/upgrades";
    for (const char* name : {"CaptureRadius", "MoveSpeed", "CaptureSpeed", "BackpackCapacity"}) {
        folder.Write(std::string("config/upgrades/") + name + ".json",
                     Testing::TempFolder::Read(shipped / (std::string(name) + ".json")));
    }
    try {
        PlayerUpgrades::Load();
        // Reached only if Load returns normally; without it a load that ignored the missing table
        // would pass unnoticed.
        ADD_FAILURE() << "loaded without the group-capture table";
    } catch (const Engine::AuthoringError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("GroupCapture.json"));
    }
}

} // namespace
