/*
 * Checks how alien settings are read from JSON: the defaults, the shipped files, the registered
 * template names, and the refusal of wrong values. Small texts go through SettingsOf and shipped
 * files through Settings::Load; either way the result holds the alien's own values and a config
 * with the character data inside it. Refusals arrive as an AuthoringError whose message must lead
 * the author to the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlienScene.h"
#include "engine/core/Templates.h"
#include "engine/storage/AuthoringError.h"
#include "game/aliens/AlienConfig.h"

using namespace AlienTesting;
using Gameplay::Characters::AlienConfig;
using Gameplay::Characters::AlienTemplate;
using Gameplay::Characters::AlienType;
using Infrastructure::Enums::ResourceType;

TEST(AlienConfig, AFreshAssetHasTheGameDefaults) {
    const AlienConfig& config = *AlienConfig::Defaults();
    EXPECT_FLOAT_EQ(config.Damage(), 10.0f);
    EXPECT_FLOAT_EQ(config.HitCooldown(), 2.0f);
    EXPECT_EQ(config.Weight(), 1);
    EXPECT_FLOAT_EQ(config.ExperienceToPlayer(), 10.0f);
    EXPECT_EQ(config.StayTime(), Engine::Vector2(0.0f));
    EXPECT_TRUE(config.Cost().empty());
    EXPECT_FALSE(config.AlienResourceData().has_value());
    EXPECT_FLOAT_EQ(config.Character().MaxHealth(), 100.0f) << "the character data's own defaults";

    // An empty document is valid: every field left out falls back to its default.
    const AlienTemplate::Settings settings = SettingsOf("{}");
    EXPECT_EQ(settings.alienType, AlienType::Coward);
    EXPECT_EQ(settings.bloodOffset, Engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(settings.bloodDelay, 0.1f);
}

TEST(AlienConfig, TheShippedKindsLoadAndDiffer) {
    SourceAssets assets;
    const auto coward = AlienTemplate::Settings::Load("config/aliens/AlienCoward.json");
    const auto aggressor = AlienTemplate::Settings::Load("config/aliens/AlienAggressor.json");
    EXPECT_EQ(coward.alienType, AlienType::Coward);
    EXPECT_EQ(aggressor.alienType, AlienType::Aggressor);
    for (const auto* kind : {&coward, &aggressor}) {
        const AlienConfig& config = *kind->config;
        // Fatal, because the next line reads the optional's value; the check on the cost list
        // guards its first element in the same way.
        ASSERT_TRUE(config.AlienResourceData().has_value());
        EXPECT_EQ(config.AlienResourceData()->Type(), ResourceType::Alien);
        ASSERT_FALSE(config.Cost().empty());
        EXPECT_EQ(config.Cost()[0].ResourceType(), ResourceType::Alien);
        EXPECT_GT(config.Character().RegenerationHealth(), 0.0f) << "a bitten alien calms down again";
        // x is the shortest stay and y the longest.
        EXPECT_LE(config.StayTime().x, config.StayTime().y);
    }
    EXPECT_GT(aggressor.config->Weight(), coward.config->Weight());
    EXPECT_GT(aggressor.config->Character().MaxHealth(), coward.config->Character().MaxHealth());
}

TEST(AlienConfig, RegisteringTheKindsNamesThemAfterTheirFiles) {
    SourceAssets assets;
    const std::vector<std::string> names = AlienTemplate::RegisterTemplates();
    // The comparison is sensitive to order, so the names must come back alphabetically.
    EXPECT_EQ(names, (std::vector<std::string>{"AlienAggressor", "AlienCoward"}));
    for (const std::string& name : names) EXPECT_TRUE(Engine::Templates::Has(name)) << name;
}

// One text that must be refused, along with the place its error must point at.
struct RejectedCase {
    const char* json;
    const char* field;   // the JSON pointer the message must name
};
// Each entry breaks one rule. The stay time fails in three ways: below zero, longest before
// shortest, and a single number instead of a pair. The misspelled weight and the unknown model
// section show that unexpected keys are refused rather than ignored. A path into a list carries
// the element's index, as in the cost entry, and a leg length equal to the body's height is
// already too long.
constexpr RejectedCase kRejected[] = {
    // The backpack trusts the weight: a negative one would make room in it.
    {R"({"config": {"weight": -1}})", "/config/weight"},
    {R"({"config": {"damage": -5}})", "/config/damage"},
    {R"({"config": {"hitCooldown": -0.5}})", "/config/hitCooldown"},
    {R"({"config": {"experienceToPlayer": -10}})", "/config/experienceToPlayer"},
    {R"({"config": {"stayTime": [-1, 2]}})", "/config/stayTime"},
    {R"({"config": {"stayTime": [3, 1]}})", "/config/stayTime"},
    {R"({"config": {"stayTime": 2}})", "/config/stayTime"},
    {R"({"config": {"weigth": 2}})", "/config/weigth"},
    {R"({"config": {"cost": [{"resourceType": "Gold", "resourceCount": 1}]}})", "/config/cost/0/resourceType"},
    {R"({"config": {"alienResourceData": "Diamonds"}})", "/config/alienResourceData"},
    {R"({"character": {"maxHealth": 0}})", "/character/maxHealth"},
    {R"({"alien": {"alienType": "Bully"}})", "/alien/alienType"},
    {R"({"alien": {"alienType": 2}})", "/alien/alienType"},
    {R"({"alien": {"bloodDelay": -1}})", "/alien/bloodDelay"},
    {R"({"body": {"width": 0}})", "/body/width"},
    {R"({"body": {"height": 1, "legLength": 1}})", "/body/legLength"},
    {R"({"body": {"bodyColor": "green"}})", "/body/bodyColor"},
    {R"({"model": {}})", "/model"},
};

TEST(AlienConfig, WrongAuthoringStopsTheLoadNamingTheField) {
    SourceAssets assets;
    for (const RejectedCase& test : kRejected) {
        try {
            SettingsOf(test.json);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << test.json;
        } catch (const Engine::AuthoringError& error) {
            const std::string message = error.what();
            // The message must name the source document as well as the field; an exception of
            // another type is not caught here and fails the test.
            EXPECT_NE(message.find("test.json"), std::string::npos) << message;
            EXPECT_NE(message.find(test.field), std::string::npos) << message;
        }
    }
}

// The edges next to the refused values: a weight of 0 passes where -1 does not, and a range with
// equal ends passes where [3, 1] does not. The resource is given here as the number 1, which reads
// as the alien resource.
TEST(AlienConfig, ZeroWeightAndStayTimeAreAccepted) {
    SourceAssets assets;
    const auto settings = SettingsOf(R"({"config": {"weight": 0, "stayTime": [0, 0], "alienResourceData": 1}})");
    EXPECT_EQ(settings.config->Weight(), 0);
    EXPECT_EQ(settings.config->StayTime(), Engine::Vector2(0.0f));
    EXPECT_EQ(settings.config->AlienResourceData()->Type(), ResourceType::Alien);
}
