/*
 * Checks how JSON text becomes character data and player settings: fields left out take their
 * defaults, fields given replace them, and faulty ones raise an AuthoringError. Most cases feed
 * short inline documents through the DataOf and ReaderOf helpers. One loads the real player asset
 * by pointing the shared data root at the source tree for a moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerScene.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"

using namespace PlayerTesting;
using Gameplay::Characters::CharacterData;
using Infrastructure::Enums::CharacterType;
using Infrastructure::Enums::TeamType;

TEST(CharacterData, AFreshAssetHasTheDocumentedDefaults) {
    const CharacterData& data = *CharacterData::Defaults();
    EXPECT_EQ(data.Type(), CharacterType::None);
    EXPECT_EQ(data.Team(), TeamType::None);
    EXPECT_FALSE(data.IsPlayer());
    EXPECT_EQ(data.NormalColor(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(data.DeadColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The two arrays are paired by position and the loop takes its length from values, so a new
    // field needs an entry at the same place in both. A failure reports the index: field 8 is
    // MaxHealth, expected to be 100.
    const float values[] = {data.WalkSpeed(), data.RunSpeed(), data.AngularSpeed(), data.TurnSmoothDuration(),
                            data.SlowDownDuration(), data.GravityForce(), data.DeadDuration(), data.DeadDownDuration(),
                            data.MaxHealth(), data.RegenerationHealth(), data.RegenerationDelay(), data.ActionInterval(),
                            data.FarZoneRadius(), data.StoppingDistance()};
    const float expected[] = {2, 6, 1500, 0.1f, 0.2f, 1, 2, 1, 100, 0, 0, 0.2f, 4, 0};
    for (size_t i = 0; i < std::size(values); ++i) EXPECT_FLOAT_EQ(values[i], expected[i]) << "field " << i;
    // An empty document is a freshly created asset too.
    EXPECT_FLOAT_EQ(DataOf("{}")->RunSpeed(), 6.0f);
}

TEST(CharacterData, ReadsEveryFieldAndEnumerationsByNameOrNumber) {
    // The type is given by name and the team by number, 2 being Enemy. The last two hex digits of
    // the colour are alpha: 80 is 128, hence 128/255.
    const auto data = DataOf(R"({"type": "Player", "team": 2, "normalColor": "#ff000080", "runSpeed": 7.5,
                                 "maxHealth": 40, "regenerationHealth": 5, "regenerationDelay": 2})");
    EXPECT_TRUE(data->IsPlayer());
    EXPECT_EQ(data->Team(), TeamType::Enemy);
    EXPECT_EQ(data->NormalColor(), Engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_FLOAT_EQ(data->RunSpeed(), 7.5f);
    EXPECT_FLOAT_EQ(data->MaxHealth(), 40.0f);
    EXPECT_FLOAT_EQ(data->RegenerationHealth(), 5.0f);
    EXPECT_FLOAT_EQ(data->WalkSpeed(), 2.0f) << "absent fields keep their defaults";
}

struct FaultCase {
    const char* json;
    const char* pointer;   // the field the message must name
};
constexpr FaultCase kFaults[] = {
    {R"({"runSpeed": "fast"})", "/runSpeed"},
    {R"({"runSpeeed": 6})", "/runSpeeed"},           // misspelt: would silently keep the default
    {R"({"walkSpeed": -1})", "/walkSpeed"},
    {R"({"slowDownDuration": 0})", "/slowDownDuration"},
    {R"({"maxHealth": 0})", "/maxHealth"},
    {R"({"type": "Robot"})", "/type"},
    {R"({"team": 7})", "/team"},
    {R"({"deadColor": "grey"})", "/deadColor"},
    {R"({"normalColor": [1, 1, 1, 1]})", "/normalColor"},
};

TEST(CharacterData, AnAuthoringFaultNamesTheFileAndTheField) {
    for (const FaultCase& fault : kFaults) {
        // Catches by hand rather than with EXPECT_THROW because the message has to be inspected.
        // ADD_FAILURE records a wrongly accepted document and lets the remaining cases run.
        try {
            DataOf(fault.json);
            ADD_FAILURE() << "accepted " << fault.json;
        } catch (const Engine::AuthoringError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("test.json"), std::string::npos) << message;
            EXPECT_NE(message.find(fault.pointer), std::string::npos) << message;
        }
    }
}

TEST(CharacterData, ThePlayerAssetLoadsAndIsThePlayers) {
    const auto previous = Engine::AuthoredData::Root();
    Engine::AuthoredData::SetRoot(std::string(LEASHBOUND_SOURCE_DIR) + "/assets");
    const auto settings = Gameplay::Characters::PlayerTemplate::Settings::Load();
    // The root is shared by the whole process, so it is put back to keep later tests from reading
    // this folder.
    Engine::AuthoredData::SetRoot(previous);
    EXPECT_TRUE(settings.character->IsPlayer());
    EXPECT_EQ(settings.character->Team(), TeamType::Player);
    EXPECT_GT(settings.character->MaxHealth(), 0.0f);
    // A capsule is at least as high as its two end caps together; at equality it is a sphere.
    EXPECT_GE(settings.body.height, 2.0f * settings.body.radius);
}

TEST(PlayerTemplateSettings, RejectUnknownAndImpossibleBodyValues) {
    // Unknown keys are refused at the top level and inside the body, and a wrong type inside the
    // nested character is refused too.
    const char* faults[] = {
        R"({"body": {"radius": 0.5, "height": 0.8}})",   // shorter than its own diameter
        R"({"body": {"mass": 0}})",
        R"({"body": {"colour": "#ffffff"}})",
        R"({"characters": {}})",
        R"({"character": {"runSpeed": true}})",
    };
    for (const char* json : faults) {
        EXPECT_THROW(Gameplay::Characters::PlayerTemplate::Settings::Read(ReaderOf(json)), Engine::AuthoringError) << json;
    }
}
