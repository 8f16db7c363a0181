/*
 * Checks how prices and resource documents are read from JSON, and that wrong authoring is refused
 * with an error naming file and field. Prices are parsed from text in memory under a made-up file
 * name, while resource documents are loaded from the authored data root. That root is shared
 * state, so the fixture saves it before each test and puts it back afterwards.
 */
#include "game/economy/ResourceCost.h"
#include "game/economy/ResourceData.h"

#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Engine::AuthoredData;
using Engine::AuthoringError;
using Engine::Json;
using Engine::JsonReader;
using Gameplay::Resources::ResourceCost;
using Gameplay::Resources::ResourceData;
using Infrastructure::Enums::ResourceType;

// Reads in strict mode. Malformed JSON would fail in the parser, before the reader can name a
// field.
ResourceCost ReadCost(const char* text) {
    ResourceCost cost;
    JsonReader(Json::parse(text), "prices.json", JsonReader::Mode::Strict).Get(cost);
    return cost;
}

// Turns the authoring error into its message so that many faults can be compared in one table.
// Other exceptions pass through and fail the test.
std::string CostFault(const char* text) {
    try {
        ReadCost(text);
    } catch (const AuthoringError& error) {
        return error.what();
    }
    return "";
}

TEST(ResourceCost, KindIsReadByNameOrByItsStoredNumber) {
    EXPECT_EQ(ReadCost(R"({"resourceType": "Money", "resourceCount": 25})"), ResourceCost(ResourceType::Money, 25));
    EXPECT_EQ(ReadCost(R"({"resourceType": 1, "resourceCount": 0})"), ResourceCost(ResourceType::Alien, 0));
    EXPECT_EQ(ResourceCost(), ResourceCost(ResourceType::Meat, 1)) << "a fresh cost is one Meat";
}

TEST(ResourceCost, AWrongPriceStopsTheLoadNamingTheField) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The numbers matter as much as the names: a stored 3 is refused as a kind, -5 is out of
    // range, and 2.5 is not rounded.
    constexpr Case kCases[] = {
        {R"({"resourceCount": 5})", "prices.json: /resourceType: missing required field"},
        {R"({"resourceType": "Meat"})", "prices.json: /resourceCount: missing required field"},
        {R"({"resourceType": "Gold", "resourceCount": 5})", "prices.json: /resourceType: expected a resource type"},
        {R"({"resourceType": 3, "resourceCount": 5})", "prices.json: /resourceType: expected a resource type"},
        {R"({"resourceType": "Meat", "resourceCount": -5})",
         "prices.json: /resourceCount: expected an integer from 0 to 1000000000, found -5"},
        {R"({"resourceType": "Meat", "resourceCount": 2.5})", "prices.json: /resourceCount: expected an integer"},
    };
    // Only the start is compared, as a message may go on to say what was found.
    for (const auto [text, fault] : kCases) EXPECT_THAT(CostFault(text), ::testing::StartsWith(fault)) << text;
}

// Puts the data root back even after a failed assertion, so a test may point it anywhere.
class ResourceDataTest : public ::testing::Test {
protected:
    void SetUp() override { _previousRoot = AuthoredData::Root(); }
    void TearDown() override { AuthoredData::SetRoot(_previousRoot); }

    std::filesystem::path _previousRoot;
};

TEST_F(ResourceDataTest, EveryKindHasItsShippedDocument) {
    AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    // Walks the enum itself, so a newly added kind fails here until its document exists.
    for (const auto& member : Infrastructure::EnumMembers<ResourceType>()) {
        const ResourceData data = ResourceData::Load(member.value);
        EXPECT_EQ(data.Type(), member.value) << member.name;
        EXPECT_GE(data.CountInPrefab(), 1) << member.name;
        EXPECT_FALSE(data.ResourceIcon().empty()) << member.name;
    }
}

TEST_F(ResourceDataTest, ADocumentOfAnotherKindIsRefused) {
    Testing::TempFolder folder;
    AuthoredData::SetRoot(folder.Path());
    // The document is filed under Meat but declares Money in its type, so the mismatch is what
    // must be reported.
    folder.Write("config/resources/Meat.json", R"({"name": "Money", "type": "Money", "price": 1, "countInPrefab": 1,
        "resourceIcon": "icon", "resourceMesh": "mesh", "colliderMesh": "collider"})");
    try {
        ResourceData::Load(ResourceType::Meat);
        ADD_FAILURE() << "loaded a Money document as Meat";
    } catch (const AuthoringError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Meat.json: /type: expected \"Meat\""));
    }
}

} // namespace
