/*
 * Exercises the generic level table by itself: lookups by level, the test for the last level, the
 * list of costs and strict loading from JSON. The lookup tests use tables built in code, while the
 * loading test sends JSON text through TableFault and compares the resulting error message.
 */
#include "game/progression/ProgressStatData.h"

#include "engine/storage/AuthoringError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Json;
using Engine::JsonReader;
using Gameplay::Characters::ProgressStatData;
using Gameplay::Characters::ProgressStatLevel;
using Gameplay::Resources::ResourceCost;
using Infrastructure::Enums::ResourceType;

ProgressStatData<int> Capacities() {
    return {"icon_backpack", "BACKPACK", "Carry more",
            {{{ResourceType::Meat, 10}, 6}, {{ResourceType::Money, 20}, 8}, {{ResourceType::Meat, 40}, 12}}};
}

TEST(ProgressStatData, LookupsClampTheLevelIntoTheTableAtBothEnds) {
    const ProgressStatData<int> table = Capacities();
    struct Case {
        int level;
        int value;
        int price;
    };
    // Three levels make 0 to 2 the valid range, so -100 reads row 0 (6 for 10) and 1000 reads row
    // 2 (12 for 40). Value and price clamp alike and so stay on the same row.
    constexpr Case kCases[] = {
        {-100, 6, 10}, {-1, 6, 10}, {0, 6, 10}, {1, 8, 20}, {2, 12, 40}, {3, 12, 40}, {1000, 12, 40},
    };
    for (const auto [level, value, price] : kCases) {
        EXPECT_EQ(table.GetValue(level), value) << level;
        EXPECT_EQ(table.GetLevelCost(level).ResourceCount(), price) << level;
    }
}

TEST(ProgressStatData, MaximumIsTheLastLevelAndAnEmptyTableIsAlwaysThere) {
    const ProgressStatData<int> table = Capacities();
    EXPECT_FALSE(table.IsMaxLevel(-1));
    EXPECT_FALSE(table.IsMaxLevel(1));
    EXPECT_TRUE(table.IsMaxLevel(2));
    EXPECT_TRUE(table.IsMaxLevel(7));

    // An empty table has no row to clamp to, so the lookup falls back to a zero value. Counting
    // level 0 as the maximum tells a caller that there is nothing to buy.
    const ProgressStatData<float> empty;
    EXPECT_TRUE(empty.IsMaxLevel(0));
    EXPECT_EQ(empty.GetValue(3), 0.0f) << "no table to index past";
    EXPECT_TRUE(empty.LevelCosts().empty());
}

TEST(ProgressStatData, LevelCostsListEveryLevelInOrder) {
    EXPECT_EQ(Capacities().LevelCosts(), (std::vector<ResourceCost>{
                                              {ResourceType::Meat, 10}, {ResourceType::Money, 20}, {ResourceType::Meat, 40}}));
}

// Turns the thrown error into text so that cases can be compared in a table. AuthoringError is the
// one exception caught; any other escapes and fails the test.
std::string TableFault(const char* text) {
    try {
        ProgressStatData<float> table;
        JsonReader(Json::parse(text), "MoveSpeed.json", JsonReader::Mode::Strict).Get(table);
    } catch (const Engine::AuthoringError& error) {
        return error.what();
    }
    return "";
}

TEST(ProgressStatData, EveryAuthoredValueIsRequired) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Positions in the messages count from zero, so /levels/1/value is the second level's value.
    // The first case lacks its icon and also has an empty level list, and the icon is what gets
    // reported.
    constexpr Case kCases[] = {
        {R"({"name": "SPEED", "description": "", "levels": []})", "MoveSpeed.json: /icon: missing required field"},
        {R"({"icon": "i", "name": "SPEED", "description": ""})", "MoveSpeed.json: /levels: missing required field"},
        {R"({"icon": "i", "name": "SPEED", "description": "", "levels": []})",
         "MoveSpeed.json: /levels: expected at least one level"},
        {R"({"icon": "i", "name": "SPEED", "description": "", "levels": [
            {"cost": {"resourceType": "Meat", "resourceCount": 5}, "value": 1.0},
            {"cost": {"resourceType": "Meat", "resourceCount": 5}}]})",
         "MoveSpeed.json: /levels/1/value: missing required field"},
        {R"({"icon": "i", "name": "SPEED", "description": "", "levels": [{"value": 1.0}]})",
         "MoveSpeed.json: /levels/0/cost: missing required field"},
        {R"({"icon": "i", "name": "SPEED", "description": "", "levels": [
            {"cost": {"resourceType": "Meat", "resourceCount": 5}, "value": "fast"}]})",
         "MoveSpeed.json: /levels/0/value: expected a number"},
    };
    // Matches the start of the message, so text after the fault is allowed, but the file name and
    // the path must come first.
    for (const auto [text, fault] : kCases) EXPECT_THAT(TableFault(text), ::testing::StartsWith(fault)) << text;
}

} // namespace
