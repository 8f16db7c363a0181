/*
 * Checks the prefab catalogue, which maps game types to template names and document paths. The
 * shipped catalogue is loaded and compared with the enums and the registered templates; smaller
 * ones are read from text to check order, enum forms, absent fields and error messages. A wrong
 * entry must stop the whole read with an AuthoringError that names the field's path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "tests/game/infrastructure/providers/ProviderScene.h"

namespace {

using Gameplay::Providers::ParticleEffectTemplate;
using Gameplay::Providers::PrefabData;
using Infrastructure::Enums::CharacterType;
using Infrastructure::Enums::ParticleType;
using Infrastructure::Enums::ResourceType;
using Infrastructure::Enums::TeamType;
using Testing::ReadCatalogue;

class PrefabDataTest : public Testing::ProviderScene {};

// Gives the error text of a failed read, or an empty string when the catalogue is accepted, which
// then matches none of the expected prefixes.
std::string Fault(const std::string& text) {
    try {
        ReadCatalogue(text);
    } catch (const Engine::AuthoringError& error) {
        return error.what();
    }
    return "";
}

TEST_F(PrefabDataTest, TheShippedCatalogueNamesARegisteredEffectForEveryParticleTypeButNone) {
    const PrefabData data = PrefabData::Load();
    // The effect templates must be registered before the loop asks Templates::Has for their names.
    ParticleEffectTemplate::RegisterTemplates();
    for (const auto& member : Infrastructure::EnumMembers<ParticleType>()) {
        const auto entry = data.ParticlePrefabs().find(member.value);
        // None must be absent, not mapped to an empty name; an empty template name is itself an
        // error, as the table below shows.
        if (member.value == ParticleType::None) {
            EXPECT_EQ(entry, data.ParticlePrefabs().end()) << "None plays nothing";
            continue;
        }
        // Stops the test here, because the next line reads through the iterator.
        ASSERT_NE(entry, data.ParticlePrefabs().end()) << member.name;
        EXPECT_TRUE(Engine::Templates::Has(entry->second)) << member.name << " names " << entry->second;
    }
    // Unlike the particle types, no member is left out here: a new ResourceType needs an entry in
    // the shipped catalogue.
    for (const auto& member : Infrastructure::EnumMembers<ResourceType>()) {
        EXPECT_TRUE(data.ResourceData().contains(member.value)) << member.name;
    }
    // Guards the front() calls below, which are undefined on an empty list.
    ASSERT_FALSE(data.CharacterPrefabs().empty());
    EXPECT_EQ(data.CharacterPrefabs().front().Team(), TeamType::Player);
    EXPECT_EQ(data.CharacterPrefabs().front().Type(), CharacterType::Player);
    EXPECT_EQ(data.CharacterPrefabs().front().Prefab(), "Player");
    EXPECT_FALSE(data.ResourcePrefab().empty());
}

TEST_F(PrefabDataTest, ElementsKeepTheirOrderAndTakeKindsByNameOrStoredNumber) {
    // The first character gives its kinds by name and the second by number, where 1 means Player
    // for both team and type. The pet mixes the two: "Doberman" by name and stage 2, which is
    // Ultra. The list order is that of the text, not of the enum values.
    const PrefabData data = ReadCatalogue(R"({
        "characterPrefabs": [
            {"team": "Enemy", "type": "Alien", "prefab": "Alien", "data": "config/characters/player.json"},
            {"team": 1, "type": 1, "prefab": "Player", "data": "config/characters/player.json"}
        ],
        "petPrefabs": [{"type": "Doberman", "stage": 2, "prefab": "Doberman", "captivePrefab": "CaptiveDoberman"}]
    })");
    ASSERT_EQ(data.CharacterPrefabs().size(), 2u);
    EXPECT_EQ(data.CharacterPrefabs()[0].Prefab(), "Alien");
    EXPECT_EQ(data.CharacterPrefabs()[1].Team(), TeamType::Player);
    EXPECT_EQ(data.CharacterPrefabs()[1].Type(), CharacterType::Player);
    ASSERT_EQ(data.PetPrefabs().size(), 1u);
    EXPECT_EQ(data.PetPrefabs()[0].Stage(), Infrastructure::PetStage::Ultra);
    EXPECT_EQ(data.PetPrefabs()[0].CaptivePrefab(), "CaptiveDoberman");

    // An empty object is a valid catalogue: the top-level fields may be left out and then read as
    // empty.
    const PrefabData empty = ReadCatalogue("{}");
    EXPECT_TRUE(empty.ParticlePrefabs().empty());
    EXPECT_TRUE(empty.ResourcePrefab().empty()) << "an absent template reads as not set";
}

TEST_F(PrefabDataTest, AWrongCatalogueStopsTheLoadNamingTheField) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The path leads to the innermost wrong part: a map key for particlePrefabs, an index and a
    // field for a list, as in /characterPrefabs/0/team. A number that matches no member, such as
    // team 7, gives the same message as an unknown name. Fields inside a list element are stricter
    // than top-level ones: leaving out data or captivePrefab is an error.
    const Case kCases[] = {
        {R"({"particlePrefab": {}})", "prefab_data.json: /particlePrefab: unknown field"},
        {R"({"particlePrefabs": {"Sparkle": "ParticleSparkle"}})",
         "prefab_data.json: /particlePrefabs/Sparkle: expected a key that is one of None, Poof,"},
        {R"({"particlePrefabs": {"Hit": ""}})", "prefab_data.json: /particlePrefabs/Hit: expected a template name"},
        {R"({"particlePrefabs": {"Hit": 3}})", "prefab_data.json: /particlePrefabs/Hit: expected a string"},
        {R"({"particlePrefabs": ["ParticleHit"]})", "prefab_data.json: /particlePrefabs: expected an object"},
        {R"({"resourceData": {"Meat": "config/resources/Gold.json"}})",
         "prefab_data.json: /resourceData/Meat: expected the path of an authored document"},
        {R"({"resourcePrefab": ""})", "prefab_data.json: /resourcePrefab: expected a template name"},
        {R"({"characterPrefabs": [{"team": "Player", "type": "Player", "prefab": "Player"}]})",
         "prefab_data.json: /characterPrefabs/0/data: missing required field"},
        {R"({"characterPrefabs": [{"team": "Friend", "type": "Player", "prefab": "P", "data": "config/camera.json"}]})",
         "prefab_data.json: /characterPrefabs/0/team: expected one of None, Player, Enemy"},
        {R"({"characterPrefabs": [{"team": 7, "type": "Player", "prefab": "P", "data": "config/camera.json"}]})",
         "prefab_data.json: /characterPrefabs/0/team: expected one of None, Player, Enemy"},
        {R"({"characterPrefabs": [{"team": 1, "type": 1, "prefab": "P", "data": "config/camera.json", "hp": 3}]})",
         "prefab_data.json: /characterPrefabs/0/hp: unknown field"},
        {R"({"petPrefabs": [{"type": "Doberman", "stage": "Ultra", "prefab": "Doberman"}]})",
         "prefab_data.json: /petPrefabs/0/captivePrefab: missing required field"},
        {R"({"petData": {"Doberman": "config/pets/doberman.json"}})",
         "prefab_data.json: /petData/Doberman: expected the path of an authored document"},
    };
    // Only the start is compared, so an expected text may break off early, as the list of particle
    // names does after "Poof,".
    for (const auto& [text, fault] : kCases) EXPECT_THAT(Fault(text), ::testing::StartsWith(fault)) << text;
}

} // namespace
