/*
 * Checks an alien's visible body by stepping a live world and reading the transforms and
 * components of its parts, without rendering anything. Tests spawn into a fresh AlienScene and
 * reach limbs by path through Part. One test reads which parts and colliders a kind is given, and
 * the other two follow leg angles and hand heights from frame to frame. A rest pose has to be
 * recorded before the scene is stepped, because the later angles are measured against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AlienScene.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/aliens/AlienAnimator.h"
#include "game/aliens/templates/AlienModelPose.h"
#include "game/player/characters/InteractionZone.h"
#include "game/player/characters/NonPlayableCharacter.h"

using namespace AlienTesting;
using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienTemplate;
using Kind = Gameplay::Characters::AlienBehaviorKind;

namespace {

// Takes one path segment per turn; when no slash is left, find returns npos and min turns that
// into the end of the path. "Model/Torso" has 11 characters: the segments run 0 to 5 and 6 to 11,
// then start becomes 12 and the loop ends. A missing part is a non-fatal failure that yields the
// alien's root, so the caller still gets a valid reference.
Engine::Transform& Part(const Alien& alien, std::string_view path) {
    Engine::Transform* node = &alien.GetTransform();
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        node = node->Find(path.substr(start, end - start));
        if (!node) break;
        start = end + 1;
    }
    if (!node) ADD_FAILURE() << "no part " << path;
    return node ? *node : alien.GetTransform();
}

// How far a limb turns away from where it was built, in degrees.
float Turned(const Engine::Transform& limb, Engine::Quaternion rest) { return Engine::Angle(limb.GetLocalRotation(), rest); }

} // namespace

TEST(AlienModel, EachKindIsBuiltWithItsOwnPartsAroundAGrabbableBody) {
    struct PartsCase {
        std::string_view kind;
        bool antennae;
        bool horns;
        bool fists;
    };
    for (const PartsCase test : {PartsCase{kCoward, true, false, false}, PartsCase{kAggressor, false, true, true}}) {
        AlienScene scene;
        Alien& alien = scene.Spawn(test.kind);
        scene.Frames(1);
        const std::string kind(test.kind);
        Engine::Transform& torso = Part(alien, "Model/Torso");
        EXPECT_EQ(alien.GrabBody(), torso.GetSceneObject().GetComponent<Engine::Rigidbody>()) << kind;
        EXPECT_TRUE(alien.GrabBody()->IsKinematic()) << "held by the animator while alive: " << kind;
        // Alive, the torso's box is off and the root's capsule is only a trigger, so neither one
        // pushes other bodies around.
        EXPECT_FALSE(torso.GetSceneObject().GetComponent<Engine::BoxCollider>()->IsEnabled()) << kind;
        EXPECT_TRUE(alien.GetSceneObject().GetComponent<Engine::CapsuleCollider>()->IsTrigger()) << kind;
        EXPECT_FLOAT_EQ(alien.Character()->FarZone()->Radius(), alien.Config().Character().FarZoneRadius()) << kind;
        EXPECT_EQ(torso.Find("LeftAntenna") != nullptr, test.antennae) << kind;
        EXPECT_EQ(torso.Find("LeftHorn") != nullptr, test.horns) << kind;
        EXPECT_EQ(Part(alien, "Model/Torso/RightArm").Find("Fist") != nullptr, test.fists) << kind;
        for (const char* part : {"LeftEye", "RightEye", "LeftArm", "RightArm", "LeftLeg", "RightLeg", "Body", "Belly"}) {
            EXPECT_NE(torso.Find(part), nullptr) << kind << " " << part;
        }
    }
}

TEST(AlienModel, WalkingSwingsTheLegsInTurnAtTheAgentsSpeed) {
    AlienScene scene;
    // A stay time of zero leaves no idle pause to wait out before the walk.
    Alien& alien = scene.SpawnAuthored(R"({"config": {"stayTime": [0, 0]}, "character": {"walkSpeed": 2}})");
    Engine::Transform& left = Part(alien, "Model/Torso/LeftLeg");
    Engine::Transform& right = Part(alien, "Model/Torso/RightLeg");
    const Engine::Quaternion rest = left.GetLocalRotation();
    scene.Frames(1);
    EXPECT_LT(Turned(left, rest), 1.0f) << "standing";
    // The result is not checked here: if the alien never walks, the loop breaks on its first
    // frame, widest stays 0 and the 15 degree check fails.
    scene.Until([&] { return alien.CurrentBehavior() == Kind::Walk; }, 1.0f);
    float widest = 0.0f;
    bool opposite = true;
    for (int frame = 0; frame < 40; ++frame) {
        scene.Frames(1);
        if (alien.CurrentBehavior() != Kind::Walk) break;
        widest = std::max(widest, Turned(left, rest));
        const float leftPitch = left.GetLocalEulerAngles().x;
        const float rightPitch = right.GetLocalEulerAngles().x;
        // Wrapped into -180..180: one leg forward while the other is back.
        const auto signedPitch = [](float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; };
        // Pitches of 350 and 10 become -10 and 10, whose product is -100, so the legs are opposed.
        // Frames within 5 degrees of upright are left out, since both legs pass through zero there
        // and the sign says little.
        if (std::abs(signedPitch(leftPitch)) > 5.0f) opposite = opposite && signedPitch(leftPitch) * signedPitch(rightPitch) < 0.0f;
    }
    EXPECT_GT(widest, 15.0f);
    EXPECT_TRUE(opposite);
}

TEST(AlienModel, PanicThrowsTheArmsUpAndAStrikeWindsUpThenSlamsAtItsImpact) {
    AlienScene scene;
    Alien& coward = scene.Spawn(kCoward);
    Alien& aggressor = scene.Spawn(kAggressor, Vector3(3.0f, 0.0f, 0.0f));
    scene.Frames(2);
    // Height of a point 0.3 down the arm relative to the shoulder pivot. At unit scale it runs
    // from -0.3 for a hanging arm to 0.3 for one straight up, and subtracting the pivot cancels
    // any bobbing of the torso.
    const auto handHeight = [](const Alien& alien, std::string_view arm) {
        Engine::Transform& pivot = Part(alien, std::string("Model/Torso/") + std::string(arm));
        return pivot.TransformPoint(Vector3(0.0f, -0.3f, 0.0f)).y - pivot.GetPosition().y;
    };
    EXPECT_LT(handHeight(coward, "LeftArm"), 0.0f) << "arms hang while idle";

    coward.Animator()->SetPanic(true);
    scene.Seconds(0.5f);
    EXPECT_GT(handHeight(coward, "LeftArm"), 0.1f);
    EXPECT_GT(handHeight(coward, "RightArm"), 0.1f);

    int impacts = 0;
    aggressor.Animator()->OnHit.Subscribe([&] { ++impacts; });
    aggressor.Animator()->DoHit(0);
    float highest = -1.0f;
    float atImpact = 0.0f;
    // Stops on the frame that raises OnHit, so atImpact keeps the height from that very frame,
    // while highest keeps the peak of the wind-up. Without an impact it gives up after 60 frames,
    // one second.
    for (int frame = 0; frame < 60 && impacts == 0; ++frame) {
        scene.Frames(1);
        highest = std::max(highest, handHeight(aggressor, "RightArm"));
        atImpact = handHeight(aggressor, "RightArm");
    }
    EXPECT_EQ(impacts, 1);
    EXPECT_GT(highest, 0.2f) << "the right arm wound up over the head";
    EXPECT_LT(atImpact, highest - 0.2f) << "and came down for the impact";
    EXPECT_LT(handHeight(aggressor, "LeftArm"), 0.0f) << "the first strike is the right arm's alone";
    // Another second of frames would expose a strike that loops and hits again.
    scene.Seconds(1.0f);
    EXPECT_EQ(impacts, 1);
    EXPECT_NE(aggressor.Animator()->GetAnimator()->GetCurrentStateShortNameHash(), Engine::Animator::StringToHash("Strike0"))
        << "the strike played once and ended";
}
