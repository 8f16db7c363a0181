/*
 * Exercises a body's whole life: falling, sleeping, being pushed, moved by code, frozen, switched
 * to kinematic and removed. Most tests set a body up, step a known number of 0.02 s frames and
 * compare position or velocity with a value worked out by hand; gravity is often switched off so
 * that one effect stands alone. Two ways of moving a body recur: writing a position, which is a
 * jump, and asking for a move, which happens during the next step and gives a velocity. Exact
 * comparisons mark values that must not change at all, tolerances mark values that come out of the
 * solver.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace Engine {
namespace {

using namespace PhysicsTesting;

TEST(Rigidbody, FallingSphereComesToRestOnTheGroundAndSleeps) {
    World world;
    MakeGround(world);
    SceneObject& ball = MakeBall(world, "Ball", Vector3(1.0f, 3.0f, -2.0f));
    auto& body = *ball.GetComponent<Rigidbody>();

    // Ten steps of gravity give about -1.96 m/s, so the ball is clearly falling but still far
    // above the ground.
    StepFrames(world, 10);
    EXPECT_LT(ball.GetTransform().GetPosition().y, 3.0f);
    EXPECT_LT(body.GetVelocity().y, -1.0f);

    StepFrames(world, 140);
    const Vector3 rest = ball.GetTransform().GetPosition();
    EXPECT_NEAR(rest.y, 0.5f, 0.02f);
    // A drop onto flat ground must not push the ball sideways.
    EXPECT_NEAR(rest.x, 1.0f, 1e-3f);
    EXPECT_NEAR(rest.z, -2.0f, 1e-3f);
    EXPECT_LT(Magnitude(body.GetVelocity()), 0.05f);

    StepFrames(world, 150);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.5f, 0.02f);
    // Waking takes effect at once, without a step in between.
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
}

// Both crates get the same 5 m/s and slide for half a second. The smooth one has to stay within
// 0.05 of that speed and the rough one has to fall outside it.
TEST(Rigidbody, FrictionlessBodySlidesWhereARoughOneSlows) {
    struct Case { float friction; bool keepsSpeed; };
    for (const Case c : {Case{0.0f, true}, Case{0.5f, false}}) {
        World world;
        // Large enough that a crate sliding about 2.5 m stays far from the edge.
        MakeGround(world, Vector3(200.0f, 1.0f, 200.0f));
        SceneObject& crate = world.CreateObject("Crate");
        crate.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
        auto& body = crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
        // A crate that tips would touch with an edge and mix rotation into the measured speed.
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        body.SetFriction(c.friction);
        // Lets the contact with the ground settle before the slide begins.
        StepFrames(world, 20);
        body.SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
        StepFrames(world, 25);
        EXPECT_EQ(std::abs(body.GetVelocity().x - 5.0f) < 0.05f, c.keepsSpeed) << "friction " << c.friction;
    }
}

TEST(Rigidbody, KinematicBodyMovedByItsTransformPushesDynamicBody) {
    World world;
    MakeGround(world);
    SceneObject& crate = world.CreateObject("Crate");
    crate.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    SceneObject& pusher = world.CreateObject("Pusher");
    pusher.GetTransform().SetPosition(Vector3(-2.0f, 0.5f, 0.0f));
    pusher.AddComponent<Rigidbody>().SetKinematic(true);
    pusher.AddComponent<BoxCollider>();
    StepFrames(world, 10);

    for (int frame = 0; frame < 60; ++frame) {
        // 60 moves of 0.05 take the pusher from x = -2 to 1. Its front face meets the crate after
        // about 20 of them, when the centres are 1 apart.
        pusher.GetTransform().Translate(Vector3(0.05f, 0.0f, 0.0f));
        world.Step(kStep);
    }
    // The pusher went exactly where code put it; the crate stays ahead of it.
    EXPECT_NEAR(pusher.GetTransform().GetPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(pusher.GetTransform().GetPosition().y, 0.5f, 1e-4f);
    // Two unit boxes side by side have centres 1 apart, so the crate should be near x = 2; 0.95
    // leaves room for a slight overlap in the contact.
    EXPECT_GT(crate.GetTransform().GetPosition().x, 1.0f + 0.95f);
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 0.5f, 0.05f);
    // The velocity of a body moved by its transform is derived from the distance covered: 0.05 /
    // 0.02 = 2.5 m/s.
    EXPECT_NEAR(pusher.GetComponent<Rigidbody>()->GetVelocity().x, 2.5f, 0.01f);
}

// Whatever the body carries: a kinematic body with nothing solid is simulated apart from the solid ones.
TEST(Rigidbody, MovePositionTravelsDuringTheNextStepAndSetPositionJumps) {
    // Three loads for the same kinematic body: a solid sphere, a trigger sphere, and no collider
    // at all. All must move alike.
    enum class Carries { Solid, Trigger, Nothing };
    for (Carries carries : {Carries::Solid, Carries::Trigger, Carries::Nothing}) {
        SCOPED_TRACE(static_cast<int>(carries));
        World world;
        SceneObject& mover = world.CreateObject("Mover");
        auto& body = mover.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        if (carries != Carries::Nothing) mover.AddComponent<SphereCollider>().SetTrigger(carries == Carries::Trigger);
        StepFrames(world, 1);

        body.MovePosition(Vector3(0.1f, 0.0f, 0.0f));
        EXPECT_EQ(mover.GetTransform().GetPosition(), Vector3(0.0f));   // not before the step
        StepFrames(world, 1);
        EXPECT_NEAR(mover.GetTransform().GetPosition().x, 0.1f, 1e-6f);
        // The target is reached in exactly one step, so the speed is 0.1 / 0.02 = 5 m/s.
        EXPECT_NEAR(body.GetVelocity().x, 0.1f / kStep, 1e-3f);
        // The earlier move is used up by its step. Asking for a rotation alone must therefore
        // leave no linear velocity, while the quarter turn within one step gives about 78.5 rad/s.
        body.MoveRotation(AngleAxis(90.0f, Vectors::Up));
        StepFrames(world, 1);
        EXPECT_EQ(body.GetVelocity(), Vector3(0.0f));   // standing still while it turns
        EXPECT_NEAR(body.GetAngularVelocity().y, glm::radians(90.0f) / kStep, 1e-2f);

        body.SetPosition(Vector3(5.0f, 0.0f, 0.0f));
        // Unlike a requested move, the new position can be read back before any step has run.
        EXPECT_EQ(body.GetPosition(), Vector3(5.0f, 0.0f, 0.0f));
        StepFrames(world, 1);
        EXPECT_EQ(body.GetVelocity(), Vector3(0.0f));   // a warp gives no speed
        EXPECT_EQ(body.GetAngularVelocity(), Vector3(0.0f));
    }
}

// Writing the transform of a dynamic body moves it without counting the jump as motion. The next
// step continues from the new place at the old 1 m/s, so x ends at 10 + 0.02.
TEST(Rigidbody, DynamicBodyMovedByCodeIsTeleportedAndKeepsItsVelocity) {
    World world;
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    StepFrames(world, 5);

    ball.GetTransform().SetPosition(Vector3(10.0f, 2.0f, 0.0f));
    StepFrames(world, 1);
    EXPECT_NEAR(ball.GetTransform().GetPosition().x, 10.0f + kStep, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(body.GetVelocity().x, 1.0f, 1e-5f);
}

// Impulse and Force divide by mass, VelocityChange and Acceleration do not. For a push of 3 on
// mass 0.5: Impulse gives 3 / 0.5 = 6 m/s, Force gives 6 * 0.02 = 0.12, and Acceleration gives 3 *
// 0.02 = 0.06.
TEST(Rigidbody, ForceModesFollowMass) {
    struct ForceCase { ForceMode mode; float mass; float expectedSpeed; };
    // A push of 3 along z: at once for impulses and velocity changes, over one step for the others.
    constexpr ForceCase kCases[] = {
        {ForceMode::VelocityChange, 0.5f, 3.0f}, {ForceMode::VelocityChange, 10.0f, 3.0f},
        {ForceMode::Impulse, 0.5f, 6.0f},        {ForceMode::Impulse, 10.0f, 0.3f},
        {ForceMode::Force, 0.5f, 6.0f * kStep},  {ForceMode::Force, 10.0f, 0.3f * kStep},
        {ForceMode::Acceleration, 0.5f, 3.0f * kStep}, {ForceMode::Acceleration, 10.0f, 3.0f * kStep},
    };
    for (const ForceCase& test : kCases) {
        World world;
        SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f));
        auto& body = *ball.GetComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(test.mass);
        body.SetAngularDrag(0.0f);
        StepFrames(world, 1);
        body.AddForce(Vector3(0.0f, 0.0f, 3.0f), test.mode);
        StepFrames(world, 1);
        EXPECT_NEAR(body.GetVelocity().z, test.expectedSpeed, 1e-4f)
            << static_cast<int>(test.mode) << " mass " << test.mass;
        // Had the push stayed on the body, the continuous modes would have doubled their speed by
        // now.
        StepFrames(world, 1);   // a force lasts one step only
        EXPECT_NEAR(body.GetVelocity().z, test.expectedSpeed, 1e-4f)
            << static_cast<int>(test.mode) << " mass " << test.mass;
    }
}

// Gravity is left on, so the exact height after ten frames shows that it is ignored along with the
// push and the set velocity.
TEST(Rigidbody, KinematicBodiesIgnoreForcesAndVelocities) {
    World world;
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 2.0f, 0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    body.AddForce(Vector3(0.0f, 0.0f, 3.0f), ForceMode::VelocityChange);
    body.SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    StepFrames(world, 10);
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(body.GetVelocity(), Vector3(0.0f));
}

TEST(Rigidbody, ExplosionPushesAwayAndFallsOffWithDistance) {
    World world;
    const Vector3 blast(0.0f, 0.0f, 0.0f);
    // The three balls lie on different axes, so each result is read from one component. Their
    // radius is small, and distance is taken to the centre: measured to the surface, 0.9 m away,
    // the near ball would get 1.55 m/s instead of 1.5.
    SceneObject& near = MakeBall(world, "Near", Vector3(1.0f, 0.0f, 0.0f), 0.1f);
    SceneObject& far = MakeBall(world, "Far", Vector3(0.0f, 0.0f, -3.0f), 0.1f);
    SceneObject& outside = MakeBall(world, "Outside", Vector3(0.0f, 5.0f, 0.0f), 0.1f);
    // Gravity would add a vertical speed and spoil both the directions and the exact zero of the
    // outside ball.
    for (SceneObject* ball : {&near, &far, &outside}) ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    StepFrames(world, 1);

    for (SceneObject* ball : {&near, &far, &outside}) {
        // The default mode acts like a force over the next step, hence the factor kStep in the
        // expected speeds. With a radius of 4, the ball at 5 m is out of range.
        ball->GetComponent<Rigidbody>()->AddExplosionForce(100.0f, blast, 4.0f);
    }
    StepFrames(world, 1);
    const Vector3 nearVelocity = near.GetComponent<Rigidbody>()->GetVelocity();
    const Vector3 farVelocity = far.GetComponent<Rigidbody>()->GetVelocity();
    // Linear falloff: 3/4 of the power at 1 m, 1/4 at 3 m, nothing beyond 4 m.
    EXPECT_NEAR(nearVelocity.x, 100.0f * 0.75f * kStep, 1e-3f);
    EXPECT_NEAR(farVelocity.z, -100.0f * 0.25f * kStep, 1e-3f);
    EXPECT_NEAR(Angle(nearVelocity, Vectors::Right), 0.0f, 0.1f);
    EXPECT_NEAR(Angle(farVelocity, Vectors::Back), 0.0f, 0.1f);
    EXPECT_EQ(outside.GetComponent<Rigidbody>()->GetVelocity(), Vector3(0.0f));
}

// The upwards modifier changes the direction of the push alone; its strength stays 10. Seen from
// (0, -3, 0) the ball at (3, 0, 0) lies 3 across and 3 up, so each component is 10 / sqrt(2),
// about 7.07.
TEST(Rigidbody, ExplosionUpwardsModifierLiftsAndZeroRadiusHasNoFalloff) {
    World world;
    SceneObject& ball = MakeBall(world, "Ball", Vector3(3.0f, 0.0f, 0.0f), 0.1f);
    SceneObject& distant = MakeBall(world, "Distant", Vector3(-30.0f, 0.0f, 0.0f), 0.1f);
    for (SceneObject* each : {&ball, &distant}) each->GetComponent<Rigidbody>()->SetUseGravity(false);
    StepFrames(world, 1);

    // The blast acts from 3 m below its point: the ball leaves at 45 degrees upwards.
    ball.GetComponent<Rigidbody>()->AddExplosionForce(10.0f, Vector3(0.0f), 0.0f, 3.0f, ForceMode::VelocityChange);
    // A radius of zero means unlimited reach at full power, so 30 m away still yields 10 m/s.
    // VelocityChange acts at once, which is why both velocities are read without a step.
    distant.GetComponent<Rigidbody>()->AddExplosionForce(10.0f, Vector3(0.0f), 0.0f, 0.0f, ForceMode::VelocityChange);
    const Vector3 velocity = ball.GetComponent<Rigidbody>()->GetVelocity();
    EXPECT_NEAR(velocity.x, 10.0f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(velocity.y, 10.0f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(distant.GetComponent<Rigidbody>()->GetVelocity().x, -10.0f, 1e-4f);
}

TEST(Rigidbody, FrozenAxesHoldAgainstVelocityForcesAndContacts) {
    using enum RigidbodyConstraints;
    // movedAxes holds 1 for an axis that must move and 0 for one that must stay exactly in place;
    // turns says whether the box must rotate.
    struct ConstraintCase { RigidbodyConstraints constraints; Vector3 movedAxes; bool turns; };
    const ConstraintCase kCases[] = {
        {None, Vector3(1, 1, 1), true},
        {FreezePositionY, Vector3(1, 0, 1), true},
        {FreezePositionX | FreezePositionZ, Vector3(0, 1, 0), true},
        {FreezeRotation, Vector3(1, 1, 1), false},
        {FreezeAll, Vector3(0, 0, 0), false},
    };
    for (const ConstraintCase& test : kCases) {
        World world;
        // A tilted slab hit off-centre would send a free box moving and spinning on every axis.
        SceneObject& slab = world.CreateObject("Slab");
        // The slab is tilted about both x and z, so its contact pushes the box along every axis,
        // in addition to the velocities set below.
        slab.GetTransform().SetPosition(Vector3(0.0f, -1.0f, 0.0f));
        slab.GetTransform().SetEulerAngles(Vector3(20.0f, 0.0f, 15.0f));
        slab.AddComponent<BoxCollider>().SetSize(Vector3(10.0f, 1.0f, 10.0f));
        SceneObject& box = world.CreateObject("Box");
        box.GetTransform().SetPosition(Vector3(0.3f, 1.0f, 0.2f));
        auto& body = box.AddComponent<Rigidbody>();
        box.AddComponent<BoxCollider>();
        body.SetConstraints(test.constraints);
        // The box first rises at 2 m/s and then falls onto the slab within the 1.2 s of stepping,
        // so the constraints face both free flight and a contact.
        body.SetVelocity(Vector3(1.0f, 2.0f, 1.0f));
        body.SetAngularVelocity(Vector3(1.0f, 2.0f, 3.0f));
        StepFrames(world, 60);

        const Vector3 moved = glm::abs(box.GetTransform().GetPosition() - Vector3(0.3f, 1.0f, 0.2f));
        for (int axis = 0; axis < 3; ++axis) {
            if (test.movedAxes[axis] == 0.0f) {
                // Exact equality is intended: a frozen axis must not drift even by a rounding
                // error.
                EXPECT_EQ(moved[axis], 0.0f) << "case " << static_cast<unsigned>(test.constraints) << " axis " << axis;
            } else {
                // A free axis has to move too, otherwise freezing one axis could silently hold the
                // others.
                EXPECT_GT(moved[axis], 0.01f) << "case " << static_cast<unsigned>(test.constraints) << " axis " << axis;
            }
        }
        const float turned = Angle(box.GetTransform().GetRotation(), Rotations::Identity);
        if (test.turns) {
            EXPECT_GT(turned, 1.0f) << static_cast<unsigned>(test.constraints);
        } else {
            EXPECT_LT(turned, 1e-3f) << static_cast<unsigned>(test.constraints);
        }
    }
}

TEST(Rigidbody, KinematicSwitchStopsAndReleasesTheBody) {
    World world;
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 10.0f, 0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    StepFrames(world, 20);
    ASSERT_LT(body.GetVelocity().y, -1.0f);

    // The body is falling at about 3.9 m/s here. Turning kinematic must stop it on the spot, so
    // the held position is compared exactly 20 frames later.
    body.SetKinematic(true);
    const Vector3 held = ball.GetTransform().GetPosition();
    StepFrames(world, 20);
    EXPECT_EQ(ball.GetTransform().GetPosition(), held);
    EXPECT_TRUE(body.IsKinematic());

    body.SetKinematic(false);
    // The speed from before the switch must not return on release. From rest, ten steps of gravity
    // cover about 0.22 m, which clears the 0.1 asked for below.
    EXPECT_EQ(body.GetVelocity(), Vector3(0.0f));   // starts falling from rest
    StepFrames(world, 10);
    EXPECT_LT(ball.GetTransform().GetPosition().y, held.y - 0.1f);
}

TEST(Rigidbody, GravityCanBeTurnedOffPerBodyAndChangedForTheWorld) {
    World world;
    SceneObject& floating = MakeBall(world, "Floating", Vector3(0.0f, 5.0f, 0.0f));
    SceneObject& falling = MakeBall(world, "Falling", Vector3(3.0f, 5.0f, 0.0f));
    floating.GetComponent<Rigidbody>()->SetUseGravity(false);
    StepFrames(world, 10);
    // Exact, because a body without gravity or contacts has no reason to move.
    EXPECT_EQ(floating.GetTransform().GetPosition().y, 5.0f);
    EXPECT_NEAR(falling.GetComponent<Rigidbody>()->GetVelocity().y, -9.81f * 10 * kStep, 1e-3f);

    // New world gravity reaches bodies that already exist: five steps at +2 add 0.2 m/s to the
    // falling ball. The floating one has opted out and must stay so, or it would start to rise.
    world.System<PhysicsWorld>().SetGravity(Vector3(0.0f, 2.0f, 0.0f));
    const float before = falling.GetComponent<Rigidbody>()->GetVelocity().y;
    StepFrames(world, 5);
    EXPECT_NEAR(falling.GetComponent<Rigidbody>()->GetVelocity().y, before + 2.0f * 5 * kStep, 1e-3f);
    EXPECT_EQ(floating.GetTransform().GetPosition().y, 5.0f);
}

// Each step divides the velocity by 1 + drag * step, here 1.1. After ten steps 4 m/s has become 4
// / 1.1^10, about 1.54.
TEST(Rigidbody, DragSlowsByTheStatedFactorPerStep) {
    World world;
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetDrag(5.0f);
    body.SetVelocity(Vector3(4.0f, 0.0f, 0.0f));
    StepFrames(world, 10);
    EXPECT_NEAR(body.GetVelocity().x, 4.0f * std::pow(1.0f / (1.0f + 5.0f * kStep), 10.0f), 1e-3f);
}

TEST(Rigidbody, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
    World world;
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetInterpolation(RigidbodyInterpolation::Interpolate);
    body.SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    StepFrames(world, 2);
    const float last = ball.GetTransform().GetPosition().x;

    // After two steps x is 0.04 and was 0.02 before. Half a step of leftover time puts the
    // displayed pose midway, at 0.03, so interpolation trails the simulation by part of a step.
    // The transform itself keeps the last simulated value.
    world.Step(kStep * 0.5f);   // half a step of frame time, no physics step
    EXPECT_NEAR(body.GetInterpolatedPosition().x, last - 0.5f * kStep, 1e-5f);
    EXPECT_EQ(ball.GetTransform().GetPosition().x, last);

    // With interpolation off the same query falls back to the last simulated position.
    body.SetInterpolation(RigidbodyInterpolation::None);
    EXPECT_EQ(body.GetInterpolatedPosition().x, last);
}

TEST(Rigidbody, CollidersOnChildrenFormOneBody) {
    World world;
    MakeGround(world);
    // A dumbbell: two balls on children, one metre either side of the body's object.
    SceneObject& dumbbell = world.CreateObject("Dumbbell");
    dumbbell.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    auto& body = dumbbell.AddComponent<Rigidbody>();
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& end = world.CreateObject("End", &dumbbell.GetTransform());
        end.GetTransform().SetLocalPosition(Vector3(side, 0.0f, 0.0f));
        // Both ends weigh the same and sit at -1 and 1, so the shared centre of mass falls on the
        // parent's origin. The two land together and the parent rests one radius, 0.25, above the
        // ground.
        end.AddComponent<SphereCollider>().SetRadius(0.25f);
    }
    StepFrames(world, 150);
    EXPECT_NEAR(dumbbell.GetTransform().GetPosition().y, 0.25f, 0.02f);
    EXPECT_NEAR(dumbbell.GetTransform().GetPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(Distance(body.GetWorldCenterOfMass(), dumbbell.GetTransform().GetPosition()), 0.0f, 1e-4f);
    for (const Transform* end : dumbbell.GetTransform().Children()) {
        // The children have no body of their own, so each collider reports the parent's.
        EXPECT_EQ(end->GetSceneObject().GetComponent<SphereCollider>()->GetAttachedRigidbody(), &body);
    }
}

TEST(Rigidbody, OffsetColliderPutsTheCentreOfMassOnIt) {
    World world;
    MakeGround(world);
    // A standing capsule whose pivot is at its feet.
    SceneObject& character = world.CreateObject("Character");
    character.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    auto& body = character.AddComponent<Rigidbody>();
    // Keeps the capsule standing; a topple would change both heights checked below.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& capsule = character.AddComponent<CapsuleCollider>();
    // The collider is centred 1 m above the pivot and reaches down to it. The transform must keep
    // tracking the pivot, ending at y = 0, while the centre of mass sits at 1.
    capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    StepFrames(world, 60);
    EXPECT_NEAR(character.GetTransform().GetPosition().y, 0.0f, 0.02f);
    EXPECT_NEAR(body.GetWorldCenterOfMass().y, 1.0f, 0.02f);
}

TEST(Rigidbody, RemovingTheBodyLeavesItsCollidersStatic) {
    World world;
    MakeGround(world);
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 3.0f, 0.0f));
    // Straight above the first ball, so it comes down dead centre and balances there instead of
    // rolling off.
    SceneObject& dropped = MakeBall(world, "Dropped", Vector3(0.0f, 6.0f, 0.0f));
    StepFrames(world, 5);
    // Destroys just the component. The object and its sphere stay behind, and after the next step
    // the sphere counts as static.
    world.Destroy(*ball.GetComponent<Rigidbody>());
    StepFrames(world, 1);
    // Read after that step, so it is the place where the ball must then stay for 100 frames
    // without falling. Two radii of 0.5 put the landed ball exactly 1 above it.
    const Vector3 frozen = ball.GetTransform().GetPosition();
    EXPECT_EQ(ball.GetComponent<SphereCollider>()->GetAttachedRigidbody(), nullptr);
    StepFrames(world, 100);
    EXPECT_EQ(ball.GetTransform().GetPosition(), frozen);
    // The other ball lands on the now static one.
    EXPECT_NEAR(dropped.GetTransform().GetPosition().y, frozen.y + 1.0f, 0.05f);
}

} // namespace
} // namespace Engine
