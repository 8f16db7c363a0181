/*
 * Checks which object hears about a contact, how often, and what the report carries. Contact logs
 * sit on the objects under test; frames are stepped, then the logged lines are compared as whole
 * lists, so an extra or repeated report fails as surely as a missing one. The cases cover landing
 * and leaving, kinematic and static pairs, ignored layers, colliders on children, and colliders
 * switched off and on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace Engine {
namespace {

using namespace PhysicsTesting;

TEST(Collisions, LandingReportsOneEnterToBothSidesWithTheImpact) {
    World world;
    SceneObject& ground = MakeGround(world);
    auto& groundLog = ground.AddComponent<ContactLog>();
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 2.0f, 0.0f));
    auto& ballLog = ball.AddComponent<ContactLog>();
    StepFrames(world, 200);   // lands, rests and falls asleep: still one enter

    ASSERT_EQ(ballLog.lines, std::vector<std::string>{"CollisionEnter Ground"});
    ASSERT_EQ(groundLog.lines, std::vector<std::string>{"CollisionEnter Ball"});
    // This and hitGround refer into the logs' vectors. The exit reports further down append to
    // those vectors and may reallocate them, so both references must be read before the ball is
    // moved away.
    const Collision& hitBall = ballLog.collisions[0];
    EXPECT_EQ(hitBall.thisCollider, ball.GetComponent<SphereCollider>());
    EXPECT_EQ(hitBall.collider, ground.GetComponent<BoxCollider>());
    // The ground has a collider but no Rigidbody, so the ball's report names none.
    EXPECT_EQ(hitBall.rigidbody, nullptr);
    ASSERT_GE(hitBall.contactCount, 1);
    EXPECT_GT(hitBall.contacts[0].normal.y, 0.99f);   // from the ground towards the ball
    EXPECT_NEAR(hitBall.contacts[0].point.y, 0.0f, 0.1f);
    // Falling 1.5 m gives about 5.4 m/s; seen from the ball the ground comes up at it.
    EXPECT_NEAR(hitBall.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 1.5f), 0.3f);

    const Collision& hitGround = groundLog.collisions[0];
    EXPECT_EQ(hitGround.collider, ball.GetComponent<SphereCollider>());
    EXPECT_EQ(hitGround.rigidbody, ball.GetComponent<Rigidbody>());
    EXPECT_LT(hitGround.contacts[0].normal.y, -0.99f);
    // Each side gets the other's velocity relative to its own: about 0 - (-5.4) = 5.4 for the ball
    // and -5.4 for the ground. The normals flip in the same way.
    EXPECT_NEAR(hitGround.relativeVelocity.y, -hitBall.relativeVelocity.y, 1e-5f);

    // Lifting the ball 4.5 m clear of the ground ends the contact, and the exit is due within the
    // next step.
    ball.GetComponent<Rigidbody>()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    StepFrames(world, 1);
    EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"CollisionEnter Ground", "CollisionExit Ground"}));
    EXPECT_EQ(groundLog.lines, (std::vector<std::string>{"CollisionEnter Ball", "CollisionExit Ball"}));
    // Nothing touches any more at an exit, so the report comes without contact points.
    EXPECT_EQ(ballLog.collisions.back().contactCount, 0);
}

// A kinematic body is not pushed by contacts, so two of them have nothing to resolve and stay
// silent. One dynamic partner is enough for both sides to be told.
TEST(Collisions, OnlyPairsWithADynamicBodyReport) {
    struct KindCase { const char* name; bool firstKinematic; bool secondKinematic; bool reported; };
    constexpr KindCase kCases[] = {
        {"dynamic and dynamic", false, false, true},
        {"kinematic and dynamic", true, false, true},
        {"kinematic and kinematic", true, true, false},
    };
    for (const KindCase& test : kCases) {
        World world;
        SceneObject& first = MakeBall(world, "First", Vector3(0.0f));
        // Two balls of radius 0.5 at a distance of 0.9 overlap by 0.1 from the start, so a single
        // step has to produce the report. Gravity is switched off to leave the overlap as the sole
        // cause.
        SceneObject& second = MakeBall(world, "Second", Vector3(0.9f, 0.0f, 0.0f));
        for (auto [object, kinematic] : {std::pair{&first, test.firstKinematic}, std::pair{&second, test.secondKinematic}}) {
            object->GetComponent<Rigidbody>()->SetUseGravity(false);
            object->GetComponent<Rigidbody>()->SetKinematic(kinematic);
        }
        auto& firstLog = first.AddComponent<ContactLog>();
        auto& secondLog = second.AddComponent<ContactLog>();
        StepFrames(world, 1);
        EXPECT_EQ(firstLog.Count("CollisionEnter Second"), test.reported ? 1 : 0) << test.name;
        EXPECT_EQ(secondLog.Count("CollisionEnter First"), test.reported ? 1 : 0) << test.name;
    }
}

TEST(Collisions, StaticCollidersNeverReportToEachOther) {
    World world;
    SceneObject& ground = MakeGround(world);
    auto& groundLog = ground.AddComponent<ContactLog>();
    SceneObject& post = world.CreateObject("Post");
    // Left at the origin, the unit box reaches 0.5 below the ground's top, so the two static
    // colliders do overlap and the silence is not for want of contact.
    post.AddComponent<BoxCollider>();
    auto& postLog = post.AddComponent<ContactLog>();
    StepFrames(world, 3);
    EXPECT_TRUE(groundLog.lines.empty());
    EXPECT_TRUE(postLog.lines.empty());
}

TEST(Collisions, IgnoredLayersPassThroughEachOther) {
    World world;
    auto& physics = world.System<PhysicsWorld>();
    SceneObject& ground = MakeGround(world);
    ground.SetLayer(4);
    auto& groundLog = ground.AddComponent<ContactLog>();
    SceneObject& ghost = MakeBall(world, "Ghost", Vector3(0.0f, 1.0f, 0.0f));
    ghost.SetLayer(3);
    SceneObject& solid = MakeBall(world, "Solid", Vector3(3.0f, 1.0f, 0.0f));
    // The pair is given as (3, 4) while the ground is on layer 4 and the ghost on layer 3. The
    // solid ball keeps its default layer and still lands, which shows that other pairs are
    // unaffected.
    physics.IgnoreLayerCollision(3, 4);
    StepFrames(world, 50);
    // One second of free fall is about 5 m, so the ghost should be near y = -4 by now.
    EXPECT_LT(ghost.GetTransform().GetPosition().y, -2.0f);
    EXPECT_NEAR(solid.GetTransform().GetPosition().y, 0.5f, 0.02f);
    EXPECT_EQ(groundLog.lines, std::vector<std::string>{"CollisionEnter Solid"});
}

// The cart owns the body and the wheel owns the collider. The report goes to the object whose
// collider touched, and is not passed up to the body's object.
TEST(Collisions, ChildColliderOfABodyReportsToTheChildOnly) {
    World world;
    MakeGround(world);
    SceneObject& cart = world.CreateObject("Cart");
    cart.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    cart.AddComponent<Rigidbody>();
    auto& cartLog = cart.AddComponent<ContactLog>();
    SceneObject& wheel = world.CreateObject("Wheel", &cart.GetTransform());
    wheel.AddComponent<SphereCollider>();
    auto& wheelLog = wheel.AddComponent<ContactLog>();
    StepFrames(world, 60);
    EXPECT_EQ(wheelLog.lines, std::vector<std::string>{"CollisionEnter Ground"});
    EXPECT_TRUE(cartLog.lines.empty());
}

TEST(Collisions, DisablingDropsTheContactSilentlyAndEnablingReportsItAgain) {
    World world;
    MakeGround(world);
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 0.5f, 0.0f));
    auto& ballLog = ball.AddComponent<ContactLog>();
    // Without gravity the ball stays in touching position while its collider is off; otherwise it
    // would sink and the second enter would come from a different pose.
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    StepFrames(world, 3);
    ASSERT_EQ(ballLog.lines, std::vector<std::string>{"CollisionEnter Ground"});

    auto& sphere = *ball.GetComponent<SphereCollider>();
    sphere.SetEnabled(false);
    StepFrames(world, 3);
    // No CollisionExit is written for a contact that ends because its collider was disabled.
    EXPECT_EQ(ballLog.lines, std::vector<std::string>{"CollisionEnter Ground"});
    sphere.SetEnabled(true);
    StepFrames(world, 3);
    // Enabling starts afresh: the same touch counts as a new contact and is entered a second time.
    EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"CollisionEnter Ground", "CollisionEnter Ground"}));
}

} // namespace
} // namespace Engine
