/*
 * Walks a character over a baked navigation mesh through two movement components that share the
 * same kind of agent: one is given a destination, the other a direction of input. Both pass their
 * speed on to an animator parameter, so the tests check position and animation together. The mesh
 * has to be baked before an agent can take a path, which is why the scene adds its geometry in the
 * constructor and leaves the bake to the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/characters/CharacterAnimator.h"
#include "game/player/movement/NavMeshAgentMovement.h"
#include "game/player/movement/PlayerNavMeshMovement.h"
#include "game/shell/templates/PlayerTemplate.h"

using Engine::Animator;
using Engine::Vector3;
using Gameplay::Characters::NavMeshAgentMovement;
using Gameplay::Characters::PlayerNavMeshMovement;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const int kSpeed = Animator::StringToHash("Speed");
const int kForward = Animator::StringToHash("Forward");

// A 20 x 20 floor with a wall across it at z = 4, baked before anyone walks.
struct NavScene {
    Engine::World world;

    NavScene() {
        auto& geometry = world.CreateObject("Floor").AddComponent<Engine::NavMeshSource>().GetGeometry();
        geometry.AddGround(Vector3(0.0f), Engine::Vector2(20.0f, 20.0f));
        geometry.AddBox(Vector3(0.0f, 1.0f, 4.0f), Vector3(20.0f, 2.0f, 0.5f));
    }
    // Kept out of the constructor so that a test can also call Move while there is no mesh yet.
    bool Bake() { return world.System<Engine::NavigationWorld>().Build(); }
    void Seconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame; 0.1 s gives 6 frames even
        // if the product falls slightly below 6.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(kFrame);
    }
};

// Holds references to an object in the world, so it must not be used after the scene that owns
// that world is gone.
struct Walker {
    Engine::SceneObject& object;
    Engine::NavMeshAgent& agent;
    Animator& animator;
};

Walker MakeWalker(Engine::World& world, std::shared_ptr<const Engine::AnimatorController> controller) {
    Engine::SceneObject& object = world.CreateObject("Walker");
    object.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -5.0f));
    auto& agent = object.AddComponent<Engine::NavMeshAgent>();
    agent.SetSpeed(3.0f);
    // High enough to reach 3 units/s within one frame (1000 / 60 is about 16.7), so distances can
    // be checked as speed times time with no ramp to allow for.
    agent.SetAcceleration(1000.0f);
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(std::move(controller));
    return {object, agent, animator};
}

std::shared_ptr<const Engine::AnimatorController> ForwardController() {
    auto controller = std::make_shared<Engine::AnimatorController>("Walker");
    controller->AddFloat("Forward");
    controller->AddState("Walk");
    return controller;
}

} // namespace

TEST(NavMeshAgentMovement, WalksToTheDestinationAndAnimatesTheAgentsSpeed) {
    NavScene scene;
    Walker walker = MakeWalker(scene.world, Gameplay::Characters::PlayerTemplate::Controller());
    walker.object.AddComponent<Engine::Rigidbody>().SetKinematic(true);
    walker.object.AddComponent<Gameplay::Characters::CharacterAnimator>();
    auto& movement = walker.object.AddComponent<NavMeshAgentMovement>();
    movement.Move(Vector3(5.0f, 0.0f, -5.0f));   // off the mesh before the bake: ignored
    EXPECT_FALSE(walker.agent.HasPath());
    ASSERT_TRUE(scene.Bake());

    movement.Enable();
    movement.Resume();
    movement.Move(Vector3(5.0f, 0.0f, -5.0f));
    // Covers about 1.5 of the 5 units, so the agent is still in full stride when its speed is
    // read.
    scene.Seconds(0.5f);
    EXPECT_FALSE(movement.IsStopped());
    EXPECT_NEAR(movement.DesiredVelocity(), 3.0f, 0.05f);
    EXPECT_NEAR(walker.animator.GetFloat(kSpeed), 3.0f, 0.05f);

    movement.Stop();
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_TRUE(walker.agent.IsStopped());
    scene.Seconds(0.5f);
    EXPECT_NEAR(walker.animator.GetFloat(kSpeed), 0.0f, 1e-4f) << "a stopped agent shows the body's own speed";

    // The destination is not given again, so Resume has to carry on along the old one. About 3.5
    // units are left, and 3 s at 3 units/s is more than enough.
    movement.Resume();
    scene.Seconds(3.0f);
    EXPECT_NEAR(walker.object.GetTransform().GetPosition().x, 5.0f, 0.1f);
    EXPECT_TRUE(movement.IsStopped()) << "arrived";
}

TEST(NavMeshAgentMovement, DisablingDropsThePathAndTheAgent) {
    NavScene scene;
    ASSERT_TRUE(scene.Bake());
    Walker walker = MakeWalker(scene.world, Gameplay::Characters::PlayerTemplate::Controller());
    walker.object.AddComponent<Gameplay::Characters::CharacterAnimator>();
    auto& movement = walker.object.AddComponent<NavMeshAgentMovement>();
    movement.Move(Vector3(-5.0f, 0.0f, -5.0f));
    scene.Seconds(0.5f);
    movement.Disable();
    EXPECT_FALSE(movement.IsEnabled());
    EXPECT_FALSE(walker.agent.IsEnabled());
    EXPECT_FLOAT_EQ(walker.animator.GetFloat(kSpeed), 0.0f);
    // Taken after Disable, so that the Move that follows can be shown to shift nothing. That Move
    // must not be stored either, since Enable later has to find no path.
    const Vector3 parked = walker.object.GetTransform().GetPosition();
    movement.Move(Vector3(5.0f, 0.0f, -5.0f));
    scene.Seconds(0.5f);
    EXPECT_LT(Engine::Distance(walker.object.GetTransform().GetPosition(), parked), 1e-4f);
    movement.Enable();
    EXPECT_TRUE(walker.agent.IsEnabled());
    EXPECT_FALSE(walker.agent.HasPath()) << "the old destination was forgotten";
}

TEST(PlayerNavMeshMovement, SteersTheAgentAlongTheInputAndAnimatesTheShareItMade) {
    NavScene scene;
    ASSERT_TRUE(scene.Bake());
    Walker walker = MakeWalker(scene.world, ForwardController());
    auto& movement = walker.object.AddComponent<PlayerNavMeshMovement>();
    scene.Seconds(0.1f);

    movement.Move(Vector3(1.0f, 0.0f, 0.0f));
    scene.Seconds(1.0f);
    EXPECT_TRUE(movement.IsMoving());
    // An input of length 1 uses the agent's full 3 units/s, so one second ends at x = 3. Facing
    // along +x is a yaw of 90 degrees, and a way made in full gives a Forward of 1.
    EXPECT_NEAR(walker.object.GetTransform().GetPosition().x, 3.0f, 0.1f);
    EXPECT_NEAR(walker.object.GetTransform().GetEulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(walker.animator.GetFloat(kForward), 1.0f, 0.01f);

    // Into the wall: the agent stays on the mesh, so almost none of the way is made.
    movement.Move(Vector3(0.0f, 0.0f, 1.0f));
    // The near face of the wall is at 4 - 0.25 = 3.75, which is 8.75 units from z = -5 and takes
    // about 2.9 s. The rest of the 4 s is spent pushing against it, long enough for Forward to
    // drop.
    scene.Seconds(4.0f);
    EXPECT_LT(walker.object.GetTransform().GetPosition().z, 4.0f - 0.25f);
    EXPECT_LT(walker.animator.GetFloat(kForward), 0.05f);

    movement.Move(Vector3(0.05f, 0.0f, 0.0f));   // below a length of 0.1: no input
    scene.Seconds(0.1f);
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_FLOAT_EQ(walker.animator.GetFloat(kForward), 0.0f);
}
