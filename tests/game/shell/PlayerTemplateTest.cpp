/*
 * Instantiates the player from its registered template and the authored assets, then checks how
 * its parts are wired, what its zones report and when the cameras start to follow it. The fixture
 * swaps the shared asset root and registers the template before each test, and undoes both
 * afterwards. The camera test works without the fixture, on a ready-made scene that already has a
 * player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/player/PlayerScene.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/AuthoredData.h"
#include "game/pets/AttackRadiusCircle.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/InteractionZone.h"
#include "game/player/camera/CameraRig.h"
#include "game/player/characters/CharacterAnimator.h"

using namespace PlayerTesting;
using Engine::Vector3;
using Gameplay::Characters::PlayerTemplate;

namespace {

// The authored assets of the source tree, for the template's own file.
class PlayerTemplateTest : public ::testing::Test {
protected:
    // The old root is remembered before it is replaced, as TearDown has to hand back exactly that
    // one. It is replaced before the template is registered or built, so the authored file is
    // looked up in the source tree.
    void SetUp() override {
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::string(LEASHBOUND_SOURCE_DIR) + "/assets");
        PlayerTemplate::RegisterTemplate();
    }
    void TearDown() override {
        Engine::Templates::Unregister(PlayerTemplate::kTemplateName);
        Engine::AuthoredData::SetRoot(_previousRoot);
    }

private:
    std::filesystem::path _previousRoot;
};

// Finds a part by its name below the root and returns its object, which still belongs to the
// world. A missing part is reported together with the name that was asked for.
Engine::SceneObject& Child(const Engine::SceneObject& root, std::string_view name) {
    Engine::Transform* child = root.GetTransform().Find(name);
    EXPECT_NE(child, nullptr) << name;
    return child->GetSceneObject();
}

} // namespace

TEST_F(PlayerTemplateTest, BuildsAWiredPlayerFromItsAuthoredFile) {
    Scene scene;
    Engine::SceneObject* root = scene.world.Instantiate(PlayerTemplate::kTemplateName, Vector3(2.0f, 0.0f, -1.0f),
                                                        Engine::Rotations::Identity);
    ASSERT_NE(root, nullptr);
    auto* player = root->GetComponent<Gameplay::Characters::Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Data().IsPlayer());
    // These checks compare pointers, so the player must refer to the very components on its own
    // root and not merely to some of the same type.
    EXPECT_EQ(player->Body(), root->GetComponent<Engine::Rigidbody>());
    EXPECT_EQ(player->GetCollider(), root->GetComponent<Engine::CapsuleCollider>());
    EXPECT_EQ(player->GetHealth(), root->GetComponent<Gameplay::Characters::Health>());
    EXPECT_EQ(player->Movement(), root->GetComponent<Gameplay::Characters::PhysicsMovement>());
    EXPECT_EQ(player->Model(), &Child(*root, PlayerTemplate::kModelName).GetTransform());
    EXPECT_NE(player->Animator()->GetAnimator(), nullptr);

    // The body, head, two arms and backpack are drawn; the circle waits for the pet owner.
    EXPECT_EQ(player->Model()->GetSceneObject().GetComponentsInChildren<Engine::MeshRenderer>().size(), 5u);
    EXPECT_FALSE(Child(*root, PlayerTemplate::kAttackRadiusCircleName).IsActiveSelf());
    // A zone with no radius or with a solid collider would still exist and pass the lookup, so
    // radius and trigger flag are checked for both zones.
    for (std::string_view zone : {PlayerTemplate::kAttackZoneName, PlayerTemplate::kAggressionZoneName}) {
        auto* interaction = Child(*root, zone).GetComponent<Gameplay::Characters::InteractionZone>();
        ASSERT_NE(interaction, nullptr) << zone;
        EXPECT_GT(interaction->Radius(), 0.0f) << zone;
        EXPECT_TRUE(Child(*root, zone).GetComponent<Engine::SphereCollider>()->IsTrigger()) << zone;
    }

    // A second of simulation lets the body settle. The height may be off by 0.02 for physics
    // contact, while x must stay within 0.001 of the spawn point, so the player may not slide.
    scene.Seconds(1.0f);
    EXPECT_NEAR(root->GetTransform().GetPosition().y, 0.0f, 0.02f) << "stands on the ground";
    EXPECT_NEAR(root->GetTransform().GetPosition().x, 2.0f, 1e-3f);
    EXPECT_TRUE(player->GetHealth()->IsFull());
    EXPECT_FLOAT_EQ(player->GetHealth()->MaxHealth(), player->Data().MaxHealth());
}

TEST_F(PlayerTemplateTest, TheZonesFollowThePlayerAndNeverReportItsOwnBody) {
    Scene scene;
    Engine::SceneObject* root = scene.world.Instantiate(PlayerTemplate::kTemplateName);
    auto* zone = Child(*root, PlayerTemplate::kAttackZoneName).GetComponent<Gameplay::Characters::InteractionZone>();
    std::vector<std::string> visitors;
    // Names are stored in order of arrival, which lets the checks below catch a wrong order or a
    // repeated report as well as a wrong visitor.
    zone->OnZoneEnter.Subscribe([&](Engine::Collider& other) { visitors.push_back(other.GetName()); });
    // The post starts outside the zone: it must be missing from the first check and may appear
    // only once the player has moved.
    MakeBox(scene.world, "Post", Vector3(6.0f, 0.5f, 0.0f), Vector3(0.2f, 1.0f, 0.2f));
    scene.Frames(10);
    // Every collider the zone overlaps reports, the ground too; the player's own capsule never.
    EXPECT_EQ(visitors, std::vector<std::string>{"Ground"});
    // Pushes the stick along positive x, towards the post at x = 6.
    scene.stick.SetDirection({1.0f, 0.0f});
    scene.Seconds(0.6f);
    // Comparing the whole list also proves that the ground was not reported a second time while
    // the zone moved with the player.
    EXPECT_EQ(visitors, (std::vector<std::string>{"Ground", "Post"})) << "the post came within reach as the player walked up";
}

TEST(PlayerCamera, ThePlayerBecomesTheCameraTargetAtItsFirstFrame) {
    PlayerScene scene;
    Gameplay::Providers::CameraRig::Build(scene.world, {});
    ASSERT_NE(Gameplay::Providers::CameraProvider::Player(), nullptr);
    // The rig is built with the player already in the scene and still follows nothing, so the link
    // must come from the player's first frame and not from building the rig.
    EXPECT_EQ(Gameplay::Providers::CameraProvider::Player()->GetFollow(), nullptr);
    scene.Frames(1);
    // Both cameras are checked, one by its follow target and the other by its look-at target,
    // since setting one does not prove the other was set.
    EXPECT_EQ(Gameplay::Providers::CameraProvider::Player()->GetFollow(), &scene.player.GetTransform());
    EXPECT_EQ(Gameplay::Providers::CameraProvider::FarPlayer()->GetLookAt(), &scene.player.GetTransform());
}
