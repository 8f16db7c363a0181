/*
 * Checks how pet tuning is read from JSON and what the game computes from it. JSON text goes
 * through ReaderOf into a config's Read, and the result is either a config whose curves are
 * compared with worked numbers or an authoring fault whose message is searched for the field's
 * path. Fields left out of the JSON keep their defaults, so the cases write down only what they
 * change. A fixture then points the authored data root at the repository's assets and loads the
 * real files. The last tests cover the data handed over when a pet is created: its breed, its
 * stage and its own copy of the state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "game/pets/PetInitData.h"
#include "game/pets/PetSpawnData.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/pets/spawn/RopeLeashTemplate.h"
#include "game/pets/templates/PetTemplate.h"

using Gameplay::Characters::PetInitData;
using Gameplay::Characters::PetLevelData;
using Gameplay::Characters::PetOwnerConfig;
using Gameplay::Characters::PetSettingsConfig;
using Gameplay::Characters::PetSpawnData;
using Gameplay::Characters::PetState;
using Infrastructure::PetStage;
using Infrastructure::PetType;

namespace {

// The source name turns up in fault messages, so the default of "pet.json" is what the checks for
// a named file look for.
Engine::JsonReader ReaderOf(const std::string& text, std::string source = "pet.json") {
    return Engine::JsonReader(Engine::Json::parse(text), std::move(source), Engine::JsonReader::Mode::Strict);
}

std::shared_ptr<const PetSettingsConfig> SettingsOf(const std::string& text) {
    return PetSettingsConfig::Read(ReaderOf(text));
}

// The message of the authoring fault reading `text` raises, or "" when it reads.
template <typename ReadFunction>
std::string FaultOf(ReadFunction read, const std::string& text) {
    // Parsing also happens inside the try, but only AuthoringError is turned into text. Any other
    // exception leaves the function and fails the calling test.
    try {
        read(ReaderOf(text));
    } catch (const Engine::AuthoringError& fault) {
        return fault.what();
    }
    return "";
}

} // namespace

// levelData is the JSON object placed under "levelData", so "{}" means the default curve.
struct CostCase {
    const char* levelData;
    int level;
    int cost;
};
// The rows agree with costExpMult * e^(costPowerMult * level) + startCost + costLinearMult *
// level, with defaults of 1, 1, 10 and 1. The sum is cut to a whole number and kept to at least 1:
// a startCost of -50 at level 2 gives 7.39 - 50 + 2 = -40.61, which costs 1. The row with a zero
// multiplier matters because 0 times an infinite e^5000 would be NaN and not 0.
constexpr CostCase kCostCases[] = {
    {"{}", 0, 11},                      // 1 * e^0 + 10 + 0
    {"{}", 3, 33},                      // e^3 = 20.09; + 10 + 3 = 33.09, truncated
    {"{}", 100, 2147482624},            // e^100 saturates instead of overflowing
    {"{\"startCost\": -50}", 2, 1},     // below 1 costs 1
    {"{\"costExpMult\": 0}", 5000, 5010},   // no exponential term, even where e^level overflows
    {"{\"costPowerMult\": 0.5, \"costLinearMult\": 2}", 4, 25},   // e^2 = 7.39; + 10 + 8
};

TEST(PetLevelData, CostsFollowTheCurveWithinOneAndTheLargestIntFloat) {
    for (const auto& [levelData, level, cost] : kCostCases) {
        const auto config = SettingsOf(std::string("{\"levelData\": ") + levelData + "}");
        EXPECT_EQ(config->LevelData().GetLevelCost(level), cost) << levelData << " at level " << level;
    }
}

TEST(PetSettingsConfig, HealthAndDamageUseTheClampedLevelAndTheStageMultipliers) {
    // Small is left empty on purpose, so its multipliers stay at 1 and its rows show the bare
    // curve at the clamped level.
    const auto config = SettingsOf(R"({"maxLevel": 10,
        "stages": {"Default": {"healthMultiplier": 2, "damageMultiplier": 3}, "Small": {}}})");
    struct Case {
        int level;
        PetStage stage;
        float health;
        float damage;
    };
    // The last row combines both rules: level 5000 is clamped to 9, giving (100 + 90) * 2 = 380
    // health and (10 + 9) * 3 = 57 damage.
    const Case cases[] = {
        {5, PetStage::Default, 300.0f, 45.0f},   // (100 + 10 * 5) * 2, (10 + 1 * 5) * 3
        {-4, PetStage::Small, 100.0f, 10.0f},    // below 0 reads as level 0
        {9, PetStage::Small, 190.0f, 19.0f},     // the last level
        {10, PetStage::Small, 190.0f, 19.0f},    // at MaxLevel reads as MaxLevel - 1
        {5000, PetStage::Default, 380.0f, 57.0f},
    };
    for (const auto& [level, stage, health, damage] : cases) {
        EXPECT_FLOAT_EQ(config->GetHealth(level, stage), health) << level;
        EXPECT_FLOAT_EQ(config->GetDamage(level, stage), damage) << level;
    }
    // The limit belongs to the settings and not to the curve, so code that goes straight to
    // LevelData() has to clamp the level itself.
    EXPECT_FLOAT_EQ(config->LevelData().GetLevelHealth(5000), 100.0f + 10.0f * 5000.0f) << "the bare curve is not clamped";
}

TEST(PetSettingsConfig, AMissingStageIsReportedOnceAndReadsAsAFreshStage) {
    const auto config = SettingsOf(R"({"name": "Test", "stages": {"Small": {"healthMultiplier": 2}}})");
    Engine::ScopedLogCapture log;
    EXPECT_FLOAT_EQ(config->GetHealth(0, PetStage::Ultra), 100.0f);
    // A second lookup of the same missing stage, by another route, must not add to the single log
    // line counted next.
    EXPECT_FLOAT_EQ(config->Stage(PetStage::Ultra).StartDistanceToOwner(), 2.0f);
    EXPECT_EQ(log.Count("Pet Data (Test) has no stage Ultra"), 1);
    // Having reported a missing stage must not disturb an authored one: Small still doubles the
    // base 100.
    EXPECT_FLOAT_EQ(config->GetHealth(0, PetStage::Small), 200.0f);
}

TEST(PetSettingsConfig, WrongDataStopsTheLoadNamingTheField) {
    const auto read = [](const Engine::JsonReader& reader) { PetSettingsConfig::Read(reader); };
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each text has one fault, and the expected string is matched as a part of the message, so
    // some rows pin the full wording and others only the path. "startcost" differs from startCost
    // by one capital and must be refused, or the default would be used unnoticed. A maxLevel of 0
    // is refused too, as it would leave no level MaxLevel - 1 to clamp to.
    const Case cases[] = {
        {R"({"ownerTargetStay": 1})", "pet.json: /ownerTargetStay: unknown field"},
        {R"({"stages": {"Huge": {}}})", "/stages/Huge: expected a key that is one of Small, Default, Ultra"},
        {R"({"stages": {"Small": {"jumpDuration": -1}}})", "/stages/Small/jumpDuration: expected a number of at least 0"},
        {R"({"stages": {"Small": {"costToUpgrade": {"resourceType": "Gold", "resourceCount": 1}}}})",
         "/stages/Small/costToUpgrade/resourceType"},
        {R"({"maxLevel": 0})", "/maxLevel: expected a whole number of at least 1"},
        {R"({"deathProcessDuration": -0.5})", "/deathProcessDuration"},
        {R"({"levelData": {"costResourceType": "Diamonds"}})", "/levelData/costResourceType: expected one of Money, Alien, Meat"},
        {R"({"levelData": {"startHealth": 0}})", "/levelData/startHealth: expected a number above 0"},
        {R"({"levelData": {"startcost": 10}})", "/levelData/startcost: unknown field"},
    };
    for (const auto& [text, fault] : cases) EXPECT_NE(FaultOf(read, text).find(fault), std::string::npos) << text;
}

TEST(PetOwnerConfig, NeedsAnEntryForEveryOwnerLevelTheLastOneToo) {
    const auto read = [](const Engine::JsonReader& reader) { PetOwnerConfig::Read(reader); };
    // Levels run 0 .. maxLevel - 1, and the level bar reads the entry of the level it shows.
    const std::string fault = FaultOf(read, R"({"maxLevel": 3, "petOwnerLevels": [{}, {}]})");
    EXPECT_NE(fault.find("pet.json"), std::string::npos) << "names the file: " << fault;
    EXPECT_NE(fault.find("/petOwnerLevels: expected an entry for every owner level"), std::string::npos) << fault;
    EXPECT_NE(fault.find("3 entries, found 2"), std::string::npos) << fault;
    EXPECT_NE(FaultOf(read, R"({"backpackData": {"maxBlend": 1}})").find("/backpackData/maxBlend: unknown field"),
              std::string::npos);
    // Level 1 alone sets its experience, so 250 there and 100 around it shows that entries are
    // matched by position. Level 7 falls back to the last entry, index 2.
    const auto config =
        PetOwnerConfig::Read(ReaderOf(R"({"maxLevel": 3, "petOwnerLevels": [{}, {"experienceToNextLevel": 250}, {}]})"));
    EXPECT_FLOAT_EQ(config->Level(0).ExperienceToNextLevel(), 100.0f);
    EXPECT_FLOAT_EQ(config->Level(1).ExperienceToNextLevel(), 250.0f);
    EXPECT_FLOAT_EQ(config->Level(7).ExperienceToNextLevel(), 100.0f) << "clamped into the list";
    // Without upgrades in the JSON the pointer is null, so callers have to test it before use.
    EXPECT_EQ(config->Upgrades(), nullptr);
}

// The authored data root is shared static state. The fixture remembers the old root and puts it
// back, so that later tests do not read the shipped assets by accident.
class ShippedPetData : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    }
    // GoogleTest runs this even when the test body stops at a failed assertion, so the root is
    // restored then too.
    void TearDown() override { Engine::AuthoredData::SetRoot(_previousRoot); }

private:
    std::filesystem::path _previousRoot;
};

TEST_F(ShippedPetData, EveryBreedLoadsWithEveryStageAndTheOwnerAndTemplateTuningLoad) {
    // Both loops follow the enumerations, so adding a breed or stage without its data fails here.
    for (const auto& type : Infrastructure::EnumMembers<PetType>()) {
        const auto config = PetSettingsConfig::Load(PetSettingsConfig::PathOf(type.value));
        for (const auto& stage : Infrastructure::EnumMembers<PetStage>()) {
            // The health check alone would not catch a missing stage, because one reads as a fresh
            // stage with health above 0.
            EXPECT_TRUE(config->HasStage(stage.value)) << type.name << " " << stage.name;
            EXPECT_GT(config->GetHealth(0, stage.value), 0.0f);
        }
        EXPECT_FALSE(config->Name().empty());
    }
    const auto owner = PetOwnerConfig::Load();
    EXPECT_GE(owner->Levels().size(), static_cast<size_t>(owner->MaxLevel() - 1));
    EXPECT_NO_THROW(Gameplay::Characters::PetTemplate::Settings::Load());
    EXPECT_NO_THROW(Gameplay::Characters::RopeLeashTemplate::Settings::Load());
}

TEST(PetInitData, NeverSharesTheStateItWasBuiltFrom) {
    auto state = std::make_shared<PetState>(PetState{7});
    PetInitData data(PetType::Doberman, PetStage::Default, state);
    ASSERT_NE(data.State, nullptr);
    EXPECT_NE(data.State.get(), state.get());
    EXPECT_EQ(data.State->Level, 7);
    // Changing the original to 9 while the copy keeps 7 proves that the state itself was copied,
    // and not just the pointer to it.
    state->Level = 9;
    EXPECT_EQ(data.State->Level, 7);

    // The cast selects the form that takes a plain pointer. A null state still yields a State
    // object, at level 0, so it can be read without a check.
    const PetInitData fresh(PetType::JackRussellTerrier, PetStage::Ultra, static_cast<const PetState*>(nullptr));
    EXPECT_EQ(fresh.State->Level, 0);
    PetInitData copy = data;
    // Changing the stage of a copy must leave the source at Default.
    copy.ChangeStage(PetStage::Ultra);
    EXPECT_EQ(copy.Stage, PetStage::Ultra);
    EXPECT_EQ(data.Stage, PetStage::Default);
}

TEST(PetSpawnData, ReadsBreedAndStageByNameOrNumber) {
    PetSpawnData data;
    // Mixes both notations: the breed is given by name, and the stage by number, where 2 is Ultra
    // in the order Small, Default, Ultra.
    ReaderOf(R"({"petType": "JackRussellTerrier", "petStage": 2, "petState": {"level": 4}})").Get(data);
    EXPECT_EQ(data.Type(), PetType::JackRussellTerrier);
    EXPECT_EQ(data.Stage(), PetStage::Ultra);
    EXPECT_EQ(data.State().Level, 4);
    // Each read fills a new PetSpawnData, so nothing from an earlier text carries over.
    const auto read = [](const Engine::JsonReader& reader) {
        PetSpawnData spawn;
        reader.Get(spawn);
    };
    // The expected text ends after the first breed, so breeds added behind it do not break the
    // check.
    EXPECT_NE(FaultOf(read, R"({"petType": "Poodle"})").find("/petType: expected one of GermanShepherd"), std::string::npos);
    EXPECT_NE(FaultOf(read, R"({"petState": {"level": -1}})").find("/petState/level"), std::string::npos);
}
