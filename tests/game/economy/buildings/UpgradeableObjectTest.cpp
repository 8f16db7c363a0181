/*
 * Covers buildings that start unbuilt, are paid for through a build area, and open other buildings
 * that depend on them. Paying the area raises the building's level from 0 to 1, which shows the
 * model, hides the area, saves the level and lets the dependent show its own area. The tests load
 * a two-building level from JSON, where the mill names the forge as its dependency, and reload it
 * after Restart to see the saved levels applied. Two more build a lone building without an ID and
 * a level whose dependency does not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "engine/render/PrimitivePart.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/buildings/UpgradeableObject.h"
#include "game/infrastructure/UniqueID.h"
#include "game/shell/LevelLayout.h"
#include "tests/game/economy/EconomyScene.h"

namespace EconomyTesting {
namespace {

using Gameplay::Objects::Area;
using Gameplay::Objects::UpgradeableObject;

constexpr std::string_view kTemplate = "TestBuilding";

// A building as the machine templates make one, without the machine: a model and a build area in front.
Engine::SceneObject& BuildBuilding(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplate));
        auto& identity = root.AddComponent<Infrastructure::UniqueID>();
        auto& building = root.AddComponent<UpgradeableObject>();
        Engine::SceneObject& model = w.CreateObject("Model", &root.GetTransform());
        Engine::CreatePrimitivePart(w, model.GetTransform(), "Body", Engine::PrimitiveShape::Box,
                                    Engine::Vector3(0.0f, 0.5f, 0.0f), Engine::Vector3(1.0f), Engine::Color::Grey);
        // The pad stands 2 units in front of the model and is a child of the root, so it moves
        // with the building.
        const auto pad = Gameplay::Objects::BuildingParts::BuildPayPad(w, root.GetTransform(), "BuildArea",
                                                                       Engine::Vector3(0.0f, 0.0f, 2.0f), {});
        auto& area = pad.root->AddComponent<Area>();
        area.SetParts({.heap = pad.heap, .bubble = pad.bubble, .progressBar = pad.progressBar});
        area.SetSettings({.actionDelay = 0.5f, .actionDelayRestart = 0.5f, .isAreaHeapSavable = true});
        // Comes last because it hands over the model and the area made above. The ID goes to the
        // building; the area's own parts are set without one.
        building.SetParts({.model = &model.GetTransform(), .buildArea = &area, .objectID = &identity});
        return root;
    });
}

class BuildingScene : public EconomyScene {
protected:
    void SetUp() override {
        EconomyScene::SetUp();
        // The level JSON refers to this name, so it has to be registered before any layout is
        // instantiated.
        Engine::Templates::Register(std::string(kTemplate), [](Engine::World& w) -> Engine::SceneObject& {
            return BuildBuilding(w);
        });
    }
    void TearDown() override {
        Engine::Templates::Unregister(kTemplate);
        EconomyScene::TearDown();
    }

    // A level of two buildings: the forge paid in Money, and the mill that waits for the forge.
    void LoadLevel() {
        // The forge sets its pop-in to 0.5 s so the tests can time it; the mill leaves out both
        // the duration and the level it waits for.
        const auto layout = Infrastructure::LevelLayout::Read(ReaderOf(R"({ "objects": [
            { "template": "TestBuilding", "id": "forge", "position": [0, 0, 0],
              "parameters": { "build": { "cost": 5, "resource": "Money", "duration": 0.5 } } },
            { "template": "TestBuilding", "id": "mill", "position": [6, 0, 0],
              "parameters": { "build": { "cost": 8, "resource": "Money" }, "dependsOn": { "object": "forge" } } }
        ] })"));
        const auto roots = layout.Instantiate(*world);
        forge = roots[0]->GetComponent<UpgradeableObject>();
        mill = roots[1]->GetComponent<UpgradeableObject>();
    }
    static bool Shown(const Engine::Transform* transform) {
        // Looks at the whole hierarchy, so a model under a hidden parent counts as hidden, and a
        // missing transform does too.
        return transform && transform->GetSceneObject().IsActiveInHierarchy();
    }
    static bool AreaShown(const UpgradeableObject& building) {
        return building.BuildArea() && building.BuildArea()->GetSceneObject().IsActiveInHierarchy();
    }

    // Valid for the current world; after Restart they dangle until LoadLevel fills them again.
    UpgradeableObject* forge = nullptr;
    UpgradeableObject* mill = nullptr;
};

TEST_F(BuildingScene, BuildAreaBuildsItsObjectWhichOpensItsDependent) {
    LoadLevel();
    int built = 0;
    const auto token = UpgradeableObject::OnAnyBuild.Subscribe([&](UpgradeableObject&) { ++built; });
    Frames(1);
    EXPECT_FALSE(Shown(forge->Model()));
    EXPECT_TRUE(AreaShown(*forge));
    EXPECT_FALSE(AreaShown(*mill)) << "the mill waits for the forge";
    // The JSON gives no level, so the default applies: the mill opens when the forge goes from 0
    // to 1.
    EXPECT_EQ(mill->DependentLevelToOpen(), 1) << "the level building reaches";

    // One packet of 5 covers the whole price, so the area clears on a single landing.
    SendPacket(*forge->BuildArea()->GetHeap(), *money, 5);
    // Shorter than the 0.5 s pop-in alone, so the level, the event and the save are checked while
    // the model is still growing. Its scale is therefore just bounded here and compared with 1
    // after the next wait.
    Seconds(0.4f);
    EXPECT_EQ(forge->CurrentLevel(), 1);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(Shown(forge->Model()));
    EXPECT_FALSE(AreaShown(*forge));
    EXPECT_LT(forge->Model()->GetLocalScale().x, 1.5f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("IntDataValue Level_forge"), 1) << "saved as it builds";
    EXPECT_TRUE(store->SaveRequested()) << "and a flush asked for, which the frame loop commits off the frame";

    Seconds(0.6f);
    EXPECT_NEAR(forge->Model()->GetLocalScale().x, 1.0f, 1e-4f) << "the pop-in has ended";
    EXPECT_TRUE(AreaShown(*mill)) << "the forge's build opened the mill";
    EXPECT_FALSE(Shown(mill->Model()));
    // The event is static and the handler refers to a local, so it goes before the restart loads
    // the buildings again.
    UpgradeableObject::OnAnyBuild.Unsubscribe(token);

    Restart();
    LoadLevel();
    Frames(1);
    EXPECT_EQ(forge->CurrentLevel(), 1);
    EXPECT_TRUE(Shown(forge->Model()));
    // One frame after loading the scale is already 1: a restored level skips the 0.5 s pop-in that
    // a build in play goes through.
    EXPECT_NEAR(forge->Model()->GetLocalScale().x, 1.0f, 1e-4f) << "a saved building stands at once";
    EXPECT_FALSE(AreaShown(*forge));
    EXPECT_TRUE(AreaShown(*mill)) << "its dependent is open from the start";
}

TEST_F(BuildingScene, StoredLevelsAreTakenAndMissingOnesStored) {
    // Written before the level loads, so the forge finds it. A level of 2 is kept as it is, not
    // reduced to the 1 that paying gives.
    Engine::PlayerPrefs::SetInt("IntDataValue Level_forge", 2);
    LoadLevel();
    Frames(1);
    EXPECT_EQ(forge->CurrentLevel(), 2);
    EXPECT_TRUE(Shown(forge->Model()));
    EXPECT_FALSE(AreaShown(*forge));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("IntDataValue Level_mill"));
    // The default of -1 separates a stored 0 from no entry: the mill had none and wrote its
    // starting level.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("IntDataValue Level_mill", -1), 0);
}

TEST_F(BuildingScene, ABuildingWithoutAnIdIsReportedAndStillBuildsInPlay) {
    UpgradeableObject* loose = nullptr;
    // Made directly and not through a level, so nothing gives it an ID. The settings are applied
    // inside the outer Construct, before the building runs its first frame.
    world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = BuildBuilding(w);
        loose = root.GetComponent<UpgradeableObject>();
        // A duration of 0 leaves no pop-in to wait for, so the model can be checked soon after the
        // packet lands.
        loose->SetBuildSettings({.buildDuration = 0.0f, .buildCost = 2, .buildResource = money});
        return root;
    });
    Frames(1);
    EXPECT_EQ(logs.Count("<color=red>Please check the object ID</color>"), 1);
    SendPacket(*loose->BuildArea()->GetHeap(), *money, 2);
    Seconds(0.5f);
    EXPECT_EQ(loose->CurrentLevel(), 1);
    EXPECT_TRUE(Shown(loose->Model()));
    // Building and trying to save its level must not repeat the message from the first frame.
    EXPECT_EQ(logs.Count("<color=red>Please check the object ID</color>"), 1) << "reported once";
}

TEST_F(BuildingScene, ADependencyOnAnUnknownIdStopsTheLevel) {
    // The mill is the sole object here, so the forge it names cannot be resolved.
    const auto layout = Infrastructure::LevelLayout::Read(ReaderOf(R"({ "objects": [
        { "template": "TestBuilding", "id": "mill", "parameters": { "dependsOn": { "object": "forge" } } }
    ] })"));
    // Caught by hand because the message matters: it has to carry the path of the faulty field,
    // with index 0 for the first object, so a level author can find it.
    try {
        layout.Instantiate(*world);
        // Reached when Instantiate returns normally, which would mean the unknown ID was let
        // through.
        FAIL() << "expected an authoring error";
    } catch (const Engine::AuthoringError& error) {
        EXPECT_NE(std::string(error.what()).find("/objects/0/parameters/dependsOn/object"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace EconomyTesting
