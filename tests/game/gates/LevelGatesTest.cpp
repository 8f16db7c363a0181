/*
 * Checks when a level gate opens, what its show holds up and who gets to see its sign. Each scene
 * saves an owner level, builds a gate and listens to the static OnOpen event in place of the
 * window manager; tests then raise the saved level, step time and look at the collider, the sign
 * and the touch input. The level, the event and the touch input are static and outlive a scene, so
 * the listener has to be removed and blocked control given back.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/AuthoredData.h"
#include "engine/ui/Text.h"
#include "game/gates/LevelGates.h"
#include "game/gates/LevelRequiredShow.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/player/input/TouchInput.h"
#include "game/shell/templates/PlayerTemplate.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/TestStore.h"

namespace {

using Engine::Vector3;
using Gameplay::Characters::PlayerTemplate;
using Gameplay::Objects::LevelGates;
using Gameplay::Objects::LevelRequiredShow;
using Infrastructure::PlayerSavedData;

struct GateScene : PlayerTesting::Scene {
    Testing::TestStore store;
    // The character's tuning is read from the shipped assets.
    struct SourceAssets {
        // As a member it sets the root before the body of the GateScene constructor runs.
        SourceAssets() { Engine::AuthoredData::SetRoot(std::string(LEASHBOUND_SOURCE_DIR) + "/assets"); }
    } assets;
    LevelGates* gate = nullptr;
    int opened = 0;
    Engine::EventToken openedToken = 0;

    // The level is saved before the gate is built, so the gate finds it at load. Without
    // windowListens openings are still counted, but nobody asks the show to wait.
    GateScene(int storedLevel, LevelGates::Settings settings, bool windowListens = true) {
        PlayerSavedData::SetPetOwnerLevel(storedLevel);
        Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& built = LevelGates::Build(w);
            // Setup runs again with the test's settings while the gate is still under
            // construction, before its first frame.
            built.GetComponent<LevelGates>()->Setup(PartsOf(built), settings);
            return built;
        });
        root.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
        gate = root.GetComponent<LevelGates>();
        openedToken = LevelGates::OnOpen.Subscribe([this, windowListens](LevelGates& opening) {
            ++opened;
            // The request to wait is made from inside the event, while the gate is opening.
            if (windowListens) opening.WaitForWindow();
        });
        Frames(1);
    }
    // The listener captures this scene, so it must be gone before the scene is.
    ~GateScene() { LevelGates::OnOpen.Unsubscribe(openedToken); }

    // The template's parts, handed again with the test's settings.
    static LevelGates::Parts PartsOf(Engine::SceneObject& root) {
        LevelGates::Parts parts;
        Engine::Transform& collider = *root.GetTransform().Find("Collider");
        parts.collider = collider.GetSceneObject().GetComponent<Engine::Collider>();
        parts.lock = collider.Find("Lock");
        parts.leftPost = collider.Find("LeftPost");
        parts.rightPost = collider.Find("RightPost");
        parts.bar = collider.Find("Bar");
        parts.showTargetPoint = root.GetTransform().Find("ShowTargetPoint");
        parts.levelRequiredShow = root.GetComponentInChildren<LevelRequiredShow>(true);
        return parts;
    }
    // Passing true lets the search find a sign that is switched off, which the test of a gate that
    // cannot open depends on.
    LevelRequiredShow& Sign() const { return *gate->GetSceneObject().GetComponentInChildren<LevelRequiredShow>(true); }
    // An open gate is recognised by its switched-off Collider object, which also holds the posts,
    // the bar and the lock.
    bool Blocks() const { return gate->GetTransform().Find("Collider")->GetSceneObject().IsActiveSelf(); }
    std::string SignText() const {
        return Sign().GetSceneObject().GetComponentInChildren<Engine::UI::Text>(true)->GetText();
    }
};

// The short blend keeps the show well inside the times the tests wait, and blocked control makes
// it visible through the touch input.
LevelGates::Settings Gate(int levelToOpen, bool canOpen = true) {
    LevelGates::Settings settings;
    settings.levelToOpen = levelToOpen;
    settings.canOpen = canOpen;
    settings.blendTime = 0.2f;
    settings.blockControl = true;
    return settings;
}

} // namespace

TEST(LevelGates, AtLoadAGateOpensSilentlyOnlyWhenTheStoredLevelSuffices) {
    struct Case {
        int stored;
        bool blocks;
    };
    // The gate needs level 3: 2 is too low, 3 is just enough and 5 is beyond it. The sign adds one
    // to the stored number, so 3 reads as 4.
    for (const Case c : {Case{2, true}, Case{3, false}, Case{5, false}}) {
        GateScene scene(c.stored, Gate(3));
        EXPECT_EQ(scene.Blocks(), c.blocks) << "stored level " << c.stored;
        EXPECT_EQ(scene.opened, 0) << "no show and no window at load";
        if (c.blocks) {
            EXPECT_EQ(scene.SignText(), "Required level 4") << "levels are shown from 1";
        }
    }
}

TEST(LevelGates, ReachingTheLevelInPlayHoldsTheCameraUntilTheGateWindowCloses) {
    GateScene scene(0, Gate(1));
    PlayerSavedData::SetPetOwnerLevel(1);
    scene.Frames(1);
    EXPECT_FALSE(Infrastructure::TouchInput::Active()) << "control is blocked during the show";
    scene.Seconds(0.5f);
    EXPECT_FALSE(scene.Blocks());
    EXPECT_EQ(scene.opened, 1);
    // Far longer than the blends need, so a show still running here can only be waiting for
    // SetOpenComplete.
    scene.Seconds(3.0f);
    EXPECT_TRUE(scene.gate->IsShowRunning()) << "waits for the window";
    scene.gate->SetOpenComplete();
    scene.Seconds(0.5f);
    EXPECT_FALSE(scene.gate->IsShowRunning());
    EXPECT_TRUE(Infrastructure::TouchInput::Active());
}

TEST(LevelGates, WithoutAWindowManagerTheShowDoesNotWaitForever) {
    // Nobody calls WaitForWindow here, so the show has to end by itself and hand control back.
    GateScene scene(0, Gate(1), false);
    PlayerSavedData::SetPetOwnerLevel(1);
    scene.Seconds(1.0f);
    EXPECT_FALSE(scene.gate->IsShowRunning());
    EXPECT_TRUE(Infrastructure::TouchInput::Active());
}

TEST(LevelGates, AGateThatCannotOpenHidesItsSignAtTheLevelAndStaysShut) {
    GateScene scene(0, Gate(1, false));
    PlayerSavedData::SetPetOwnerLevel(1);
    scene.Seconds(2.0f);
    EXPECT_TRUE(scene.Blocks());
    EXPECT_FALSE(scene.Sign().GetSceneObject().IsActiveSelf());
    // The level is reached, but no opening may be announced, or a window would appear for a gate
    // that stays shut.
    EXPECT_EQ(scene.opened, 0);
}

TEST(LevelGates, AGateOfALevelLeftBehindNeverHearsTheOwnerLevel) {
    GateScene scene(0, Gate(1));
    // Switching the gate off must be enough to stop it reacting, even before it is destroyed.
    scene.gate->GetSceneObject().SetActive(false);
    PlayerSavedData::SetPetOwnerLevel(1);
    EXPECT_EQ(scene.opened, 0);
    EXPECT_TRUE(Infrastructure::TouchInput::Active());
    // The gate pointer dangles from here on, so the remaining checks use the scene's own counter.
    scene.world.DestroyImmediate(scene.gate->GetSceneObject());
    PlayerSavedData::SetPetOwnerLevel(2);   // would reach a destroyed gate if it still listened
    scene.Frames(2);
    EXPECT_EQ(scene.opened, 0);
}

TEST(LevelGates, ARestartDuringTheShowGivesTheJoystickBack) {
    GateScene scene(0, Gate(1));
    PlayerSavedData::SetPetOwnerLevel(1);
    scene.Frames(1);
    // Makes sure control really was blocked; otherwise the last check would pass without the gate
    // giving anything back.
    ASSERT_FALSE(Infrastructure::TouchInput::Active());
    scene.world.DestroyImmediate(scene.gate->GetSceneObject());
    EXPECT_TRUE(Infrastructure::TouchInput::Active());
}

TEST(LevelGates, OnlyTheOwnerApproachingShowsTheSign) {
    GateScene scene(0, Gate(1));
    // A pet-like body: a solid collider without a pet owner.
    Engine::SceneObject& pet = scene.world.CreateObject("Pet");
    // Kinematic, so neither gravity nor a contact moves it away from its place one unit in front
    // of the gate.
    pet.AddComponent<Engine::Rigidbody>().SetKinematic(true);
    pet.AddComponent<Engine::SphereCollider>();
    pet.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 4.0f));
    scene.Frames(3);
    EXPECT_FALSE(scene.Sign().IsConditionShown());

    Engine::SceneObject& owner = PlayerTemplate::Build(scene.world, PlayerTemplate::Settings::Load());
    // The owner stands two units from the gate, farther than the pet at one unit, so it is not
    // distance that decides who is shown the sign.
    owner.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    scene.Frames(3);
    EXPECT_TRUE(scene.Sign().IsConditionShown());
    owner.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -12.0f));
    scene.Frames(3);
    // The pet is still close by, so its presence must not keep the sign up once the owner has
    // left.
    EXPECT_FALSE(scene.Sign().IsConditionShown());
}
