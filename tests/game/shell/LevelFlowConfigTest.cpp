#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "game/infrastructure/ILevelParameters.h"

#include <filesystem>
#include <string>

#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/LevelBlock.h"
#include "tests/game/shell/LevelFlowScene.h"

namespace Infrastructure::Testing {
namespace {

class ShippedAssets {
public:
    ShippedAssets() : _previous(Engine::AuthoredData::Root()) {
        // The root is shared by the whole process, so it is changed for the lifetime of this
        // object and restored by the destructor.
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    }
    ~ShippedAssets() { Engine::AuthoredData::SetRoot(_previous); }

private:
    std::filesystem::path _previous;
};

LevelFlowConfig ReadConfig(const std::string& text) {
    // The name given here opens the error messages, and the test below searches for it in front of
    // the field's path.
    return LevelFlowConfig::Read(Engine::JsonReader(Engine::Json::parse(text), "levels.json", Engine::JsonReader::Mode::Strict));
}

TEST(LevelFlowConfig, WrongFieldsStopTheLoadNamingTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The paths name the missing field as well as the wrong one: isDebug without a debug level
    // points at /prefabs/debugLevel, and a scene entry without a path at /scenes/allScenes/0/path,
    // where 0 is its index.
    const Case cases[] = {
        {R"({"baseType": "Levels", "prefabs": {"levels": []}})", "/baseType"},
        {R"({"prefabs": {"levels": [], "randomizer": true}})", "/prefabs/randomizer"},
        {R"({"prefabs": {}})", "/prefabs/levels"},
        {R"({"prefabs": {"levels": [1]}})", "/prefabs/levels/0"},
        {R"({"prefabs": {"levels": [], "isDebug": true}})", "/prefabs/debugLevel"},
        {R"({"baseType": "Scenes", "prefabs": {"levels": []}})", "/scenes"},
        {R"({"baseType": "Scenes", "scenes": {"allScenes": [{"name": "A"}]}})", "/scenes/allScenes/0/path"},
        {R"({"characterTemplate": "", "prefabs": {"levels": []}})", "/characterTemplate"},
        {R"({"prefabs": {"levels": []}, "levels": []})", "/levels"},
    };
    for (const Case c : cases) {
        try {
            // Coming back from this call means the faulty text was accepted, so the next line
            // reports a failure.
            ReadConfig(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const Engine::AuthoringError& error) {
            // A search and not a comparison, so the wording after the path may change without
            // breaking the test.
            EXPECT_NE(std::string(error.what()).find(std::string("levels.json: ") + c.field), std::string::npos)
                << error.what();
        }
    }
}

namespace {
// The shipped levels place alien areas, cages, a home circle, a boss door, gates, coin spawners, machines, a
// larder, upgrade areas and a tutorial; the level flow needs only that something stands there.
class AreaStandIn : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    // The parameters in the shipped layouts are taken and dropped, so a layout loads without the
    // real components.
    void ReadLevelParameters(const Engine::JsonReader&) override {}
};

void RegisterAreaStandIn() {
    for (const char* name : {"AlienArea", "BossAlienArea", "PetCage", "BaseHouse", "BossDoor", "LevelGate", "FallResourcesSpawner",
                             "MeatGrinder", "MeatMarket", "Larder", "UpgradeArea", "Tutorial"}) {
        // The name is captured as a pointer by value; it points at a string literal, so it stays
        // valid when the template is used after the loop has ended.
        Engine::Templates::Register(name, [name](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& standIn = world.CreateObject(name);
            standIn.AddComponent<AreaStandIn>();
            return standIn;
        });
    }
}
} // namespace

TEST(LevelFlowConfig, TheShippedLevelsLoadAndPlayFromFirstToSecondAndRoundAgain) {
    ShippedAssets assets;
    LevelFlowConfig config = LevelFlowConfig::Load();
    EXPECT_EQ(config.baseType, LevelManagerBaseType::Prefabs);
    EXPECT_EQ(config.characterTemplate, "Player");
    ASSERT_EQ(config.prefabs->Levels(), (std::vector<std::string>{"levels/level_1.json", "levels/level_2.json"}));
    EXPECT_FALSE(config.prefabs->IsDebug());

    LevelBlock::RegisterTemplates();
    RegisterAreaStandIn();
    // Replaced once the shipped value has been checked, and before the config goes to the
    // registration and the scene, so both use the test's own character.
    config.characterTemplate = kCharacterTemplate;
    RegisterLevelTemplates(config);
    LevelFlowScene scene(config, 1);
    for (int round = 0; round < 3; ++round) {
        for (const std::string& layout : config.prefabs->Levels()) {
            ASSERT_NE(scene.CurrentLevel(), nullptr) << layout;
            // The level object bears the path of its layout, which shows that the levels come in
            // the listed order and start over after the last one.
            EXPECT_EQ(scene.CurrentLevel()->GetSceneObject().GetName(), layout);
            scene.Tap();
            // The finish zone of the shipped layout wins it when the character walks in.
            Engine::SceneObject* finish = scene.CurrentLevel()->GetTransform().Find("finish")
                                              ? &scene.CurrentLevel()->GetTransform().Find("finish")->GetSceneObject()
                                              : nullptr;
            ASSERT_NE(finish, nullptr) << layout;
            // The character is put straight onto the finish instead of walking there, and the
            // steps that follow let the win take effect.
            scene.Character()->GetTransform().SetPosition(finish->GetTransform().GetPosition());
            scene.Step(LevelFlowScene::kSettle);
            EXPECT_EQ(scene.Window(), "victory") << layout;
            // Continuing brings up the next level, which the checks at the top of the loop then
            // look for.
            scene.PressContinue();
        }
    }
    // Three rounds of two levels are six wins, which take the player level from 1 to 7.
    EXPECT_EQ(Statistics::PlayerLevel(), 7);
}

} // namespace
} // namespace Infrastructure::Testing
