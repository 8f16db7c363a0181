/*
 * Checks the order of work within a frame: the animator advances, the pose is written from its new
 * time, and constraints then read the posed transform. LegSwing copies the walk's normalized time
 * into the leg's z, and a shoe tied to the leg shows whether that value arrived in the same frame.
 */
#include <gtest/gtest.h>

#include "AnimationTestScene.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/animation/ProceduralPose.h"

using namespace Engine;
using namespace EngineTests;

namespace {

// Swings a leg by the walk cycle's normalized time, as a model script would.
class LegSwing : public ProceduralPose {
public:
    // Gets one entry for each ApplyPose call, so its size also tells how often the pose ran.
    std::vector<float> seenTimes;
    Transform* leg = nullptr;

    void ApplyPose(const Animator& animator) override {
        const AnimatorStateInfo state = animator.GetCurrentStateInfo();
        seenTimes.push_back(state.normalizedTime);
        if (leg) leg->SetLocalPosition({0.0f, 0.0f, state.normalizedTime});
    }
};

std::shared_ptr<AnimatorController> Walk() {
    auto controller = std::make_shared<AnimatorController>("Character");
    // The clip lasts one second, so normalized time equals seconds played and compares directly
    // with multiples of kStep.
    controller->AddState("Walk", AnimationClip::Looping("Walk", 1.0f));
    return controller;
}

} // namespace

TEST(ProceduralPose, PosesFromTheAnimatorAfterItAdvancedAndBeforeConstraintsFollow) {
    AnimationTestScene scene;
    AnimatedObject character = scene.Add("Character", Walk());
    SceneObject& leg = scene.world.CreateObject("Leg", &character.object->GetTransform());
    LegSwing& pose = leg.AddComponent<LegSwing>();   // finds the animator on its parent
    pose.leg = &leg.GetTransform();
    // The shoe is not a child of the leg, so the constraint alone can move it. Following before
    // the pose would leave it one step behind, at z = kStep.
    SceneObject& shoe = scene.world.CreateObject("Shoe");
    auto& follow = shoe.AddComponent<PositionConstraint>();
    follow.SetSource(&leg.GetTransform());

    scene.Steps(2);
    EXPECT_EQ(pose.GetAnimator(), character.animator);
    EXPECT_EQ(pose.seenTimes, (std::vector<float>{kStep, 2 * kStep}));
    EXPECT_FLOAT_EQ(shoe.GetTransform().GetPosition().z, 2 * kStep) << "the constraint saw this frame's pose";

    character.animator->SetEnabled(false);
    scene.Steps(1);
    EXPECT_EQ(pose.seenTimes.size(), 2u) << "no pose without an enabled animator";
}
