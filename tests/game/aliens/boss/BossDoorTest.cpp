// The boss door on a small ground: its loose pieces hang still until it opens; a burst throws them
// off and they shrink away, a forced open removes them at once; the wings end at their open angle
// after the delay; the level's parameters tune it.
#include "game/aliens/boss/BossDoorAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AuthoringError.h"
#include "game/aliens/boss/BossDoorPhysicPart.h"
#include "game/aliens/boss/BossDoorTemplate.h"
#include "game/shell/LevelLayout.h"

namespace {

using Engine::Vector3;
using Gameplay::Objects::BossDoorAnimation;
using Gameplay::Objects::BossDoorPhysicPart;

// Must agree with the 60 steps per second that Seconds() counts with.
constexpr float kFrame = 1.0f / 60.0f;

// The world owns every object; door is only a pointer into it and is valid as long as the world
// keeps that door.
struct DoorScene {
    Engine::World world;
    BossDoorAnimation* door = nullptr;

    // The template is registered before LayOut(), because the layout names it as "BossDoor". With
    // the default "{}" the door keeps its own settings.
    explicit DoorScene(const std::string& parameters = "{}") {
        Gameplay::Objects::BossDoorTemplate::RegisterTemplate();
        Engine::SceneObject& ground = world.CreateObject("Ground");
        // The box is 1 high and centred at -0.5, which puts its top face at height 0, where the
        // door stands.
        ground.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<Engine::BoxCollider>().SetSize(Vector3(40.0f, 1.0f, 40.0f));
        door = &LayOut(parameters);
    }

    // Builds the door through a level's JSON, so parameters meet the same strict reading as a
    // level's own. Bad ones throw AuthoringError. The text is pasted in as it is and must be a
    // complete JSON value. The member door is not changed here; the constructor sets it.
    BossDoorAnimation& LayOut(const std::string& parameters) {
        const std::string text = R"({"objects": [{"template": "BossDoor", "position": [0, 0, 3], "parameters": )" +
                                 parameters + "}]}";
        const auto layout = Infrastructure::LevelLayout::Read(
            Engine::JsonReader(Engine::Json::parse(text), "level.json", Engine::JsonReader::Mode::Strict));
        return *layout.Instantiate(world).front()->GetComponent<BossDoorAnimation>();
    }

    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest step, so a product just under a whole number does not
        // lose one: 0.15 s gives 9 steps.
        for (int i = 0, frames = static_cast<int>(seconds * 60.0f + 0.5f); i < frames; ++i) world.Step(kFrame);
    }
    // Searches afresh on each call. Pieces vanish during the tests, so a list from an earlier call
    // must not be used once they may be gone.
    std::vector<BossDoorPhysicPart*> Pieces() const {
        return door->GetSceneObject().GetComponentsInChildren<BossDoorPhysicPart>(true);
    }
    // Degrees between a wing's local rotation and the given Euler angles.
    float WingOffBy(const char* wing, Vector3 euler) const {
        const Engine::Transform* hinge = door->GetTransform().Find(wing);
        // A missing wing gives 180, the largest angle two rotations can be apart, so every check
        // for a small angle fails instead of reading through a null pointer.
        return hinge ? Engine::Angle(hinge->GetLocalRotation(), Engine::Euler(euler)) : 180.0f;
    }
};

// A forced open still waits for the delay before the wings show open, but the loose pieces go at
// once. The two are therefore checked at different times.
TEST(BossDoor, ForcedOpenLeavesNoDebrisAndShowsTheWingsOpenOnceTheDelayHasPassed) {
    DoorScene scene;
    scene.Seconds(0.1f);
    ASSERT_EQ(scene.Pieces().size(), 4u);
    scene.door->Open(true);
    scene.Seconds(0.1f);
    EXPECT_TRUE(scene.Pieces().empty());
    EXPECT_LT(scene.WingOffBy("RightDoor", Vector3(0.0f)), 0.01f) << "still within the delay";

    // Now 0.25 s after the call: the delay has passed and both wings stand at their full angles,
    // turned opposite ways.
    scene.Seconds(0.15f);
    EXPECT_LT(scene.WingOffBy("RightDoor", Vector3(0.0f, 90.0f, 0.0f)), 0.01f);
    EXPECT_LT(scene.WingOffBy("LeftDoor", Vector3(0.0f, -90.0f, 0.0f)), 0.01f);
    // A second call, as a gate opening again would make, changes nothing.
    scene.door->Open(false);
    scene.Seconds(0.5f);
    EXPECT_TRUE(scene.Pieces().empty());
}

// Times below add up from the call to Open(): 0.1 s for the throw, 0.8 s for the wings, then 2.9,
// 3.05 and 3.35 s for the shrinking.
TEST(BossDoor, BurstThrowsThePiecesOffThenTheyShrinkAndVanishAfterTheirDelay) {
    DoorScene scene;
    // A full second of simulation, long enough for a piece that was not held to drop visibly.
    scene.Seconds(1.0f);
    std::vector<BossDoorPhysicPart*> pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    std::vector<Vector3> hung;
    for (BossDoorPhysicPart* piece : pieces) {
        const Engine::SceneObject& object = piece->GetSceneObject();
        EXPECT_FALSE(object.GetComponent<Engine::BoxCollider>()->IsEnabled()) << object.GetName();
        EXPECT_TRUE(object.GetComponent<Engine::Rigidbody>()->IsKinematic()) << object.GetName();
        // The door stands at height 0, so a piece's height in the world equals its height within
        // the door.
        EXPECT_NEAR(piece->GetTransform().GetPosition().y, piece->GetTransform().GetLocalPosition().y, 1e-4f)
            << object.GetName() << " hangs where the door put it";
        hung.push_back(piece->GetTransform().GetPosition());
    }

    scene.door->Open(false);
    scene.Seconds(0.1f);
    pieces = scene.Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    // Positions are matched by index, which relies on Pieces() giving the same order before and
    // after the burst.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Engine::SceneObject& object = pieces[i]->GetSceneObject();
        EXPECT_TRUE(object.GetComponent<Engine::BoxCollider>()->IsEnabled()) << object.GetName();
        EXPECT_FALSE(object.GetComponent<Engine::Rigidbody>()->IsKinematic()) << object.GetName();
        // Falling alone would take it down; the blast lifts it and throws it off the door's face.
        const Vector3 position = pieces[i]->GetTransform().GetPosition();
        EXPECT_GT(position.y, hung[i].y + 0.1f) << object.GetName() << " is thrown up by the blast";
        // The blast pushes towards negative z, so a thrown piece has a smaller z than where it
        // hung.
        EXPECT_LT(position.z, hung[i].z) << object.GetName() << " is thrown off the door";
    }
    scene.Seconds(0.7f);
    EXPECT_LT(scene.WingOffBy("RightDoor", Vector3(0.0f, 90.0f, 0.0f)), 0.01f);
    EXPECT_LT(scene.WingOffBy("LeftDoor", Vector3(0.0f, -90.0f, 0.0f)), 0.01f);

    // Three seconds after the blast they start to shrink, and 0.3 s later they are gone.
    scene.Seconds(2.1f);
    // At 2.9 s all four pieces are still there at full size.
    ASSERT_EQ(scene.Pieces().size(), 4u);
    for (BossDoorPhysicPart* piece : scene.Pieces()) EXPECT_FLOAT_EQ(piece->GetTransform().GetLocalScale().x, 1.0f);
    // At 3.05 s shrinking has begun but its 0.3 s are not over, so the pieces are smaller yet
    // still present.
    scene.Seconds(0.15f);
    ASSERT_EQ(scene.Pieces().size(), 4u);
    for (BossDoorPhysicPart* piece : scene.Pieces()) EXPECT_LT(piece->GetTransform().GetLocalScale().x, 1.0f);
    // At 3.35 s the end of the shrinking, at 3.3 s, has passed.
    scene.Seconds(0.3f);
    EXPECT_TRUE(scene.Pieces().empty());
}

// With "open" set, nothing calls Open() here: the door must come up opened, without pieces, and
// with the wing at the 70 degrees given instead of the usual 90.
TEST(BossDoor, LevelParametersTuneItAndAnOpenDoorStandsOpenFromTheStart) {
    DoorScene scene(R"({"open": true, "doorAngle": [0, 70, 0], "doorOpenDelay": 0, "explodeForce": 120})");
    EXPECT_FLOAT_EQ(scene.door->GetSettings().explodeForce, 120.0f);
    scene.Seconds(0.1f);
    EXPECT_TRUE(scene.door->IsOpened());
    EXPECT_TRUE(scene.Pieces().empty());
    EXPECT_LT(scene.WingOffBy("RightDoor", Vector3(0.0f, 70.0f, 0.0f)), 0.01f);

    struct BadCase {
        const char* parameters;
        const char* field;
    };
    // A negative force, text where a number belongs, a vector with two components, and "opened" in
    // place of the accepted "open".
    constexpr BadCase kBad[] = {
        {R"({"explodeForce": -1})", "/explodeForce"},
        {R"({"doorOpenTime": "slow"})", "/doorOpenTime"},
        {R"({"doorAngle": [0, 90]})", "/doorAngle"},
        {R"({"opened": true})", "/opened"},
    };
    for (const BadCase& bad : kBad) {
        try {
            scene.LayOut(bad.parameters);
            // Reached only if the layout took the bad parameters without throwing; without this
            // line such a case would pass silently.
            ADD_FAILURE() << "accepted " << bad.parameters;
        } catch (const Engine::AuthoringError& error) {
            // The message must carry the full path from the top of the level, for example
            // /objects/0/parameters/doorAngle, so that an author can find the field.
            EXPECT_NE(std::string(error.what()).find(std::string("/objects/0/parameters") + bad.field), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
