/*
 * Builds small scenes through the component API, steps them at one fixed step per frame, and
 * checks where bodies end up, what the contact log holds and what ray queries return. Colliders
 * are read back through their bounds, through the resting height of a body that carries them, or
 * through the body they report as attached. Each test owns its world, so nothing carries over
 * between tests. Changes to transforms or colliders are followed by at least one stepped frame
 * before their effect on bodies or attachment is checked.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace Engine {
namespace {

using namespace PhysicsTesting;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    // Each axis gets its own expectation, so one failing run names every axis that is off.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << what << " axis " << axis;
}

// The last loop varies fastest, which fixes the corner order: index = 4 for +x, plus 2 for +y,
// plus 1 for +z. Corner 0 is (-half, -half, -half), corner 3 is (-half, half, half) and corner 7
// is (half, half, half). The triangle lists in the tests below index into this order, so
// reordering the loops changes their faces.
std::vector<Vector3> CubeCorners(float half) {
    std::vector<Vector3> corners;
    for (float x : {-half, half}) {
        for (float y : {-half, half}) {
            for (float z : {-half, half}) corners.emplace_back(x, y, z);
        }
    }
    return corners;
}

TEST(Colliders, BoundsFollowCentreScaleAndRotation) {
    World world;
    SceneObject& object = world.CreateObject("Object");
    object.GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    object.GetTransform().SetLocalScale(Vector3(1.0f, 2.0f, 1.0f));
    object.GetTransform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    auto& box = object.AddComponent<BoxCollider>();
    // Size 2 x 1 x 1 under scale (1, 2, 1) gives half sizes (1, 1, 0.5). The quarter turn swaps x
    // and z, hence extents (0.5, 1, 1). The offset of 1 along local x becomes -1 along world z,
    // which moves the centre from z = 3 to z = 2.
    box.SetSize(Vector3(2.0f, 1.0f, 1.0f));
    box.SetCenter(Vector3(1.0f, 0.0f, 0.0f));
    // A quarter turn of yaw takes local +x to world -z.
    const Bounds bounds = box.GetBounds();
    ExpectNear(bounds.center, Vector3(1.0f, 2.0f, 2.0f), 1e-5f, "box centre");
    ExpectNear(bounds.extents, Vector3(0.5f, 1.0f, 1.0f), 1e-5f, "box extents");

    auto& sphere = world.CreateObject("Sphere").AddComponent<SphereCollider>();
    // A sphere cannot stretch into an ellipsoid, so the largest scale axis counts for all three:
    // 0.5 * 3 = 1.5.
    sphere.GetTransform().SetLocalScale(Vector3(1.0f, 3.0f, 2.0f));
    sphere.SetRadius(0.5f);
    ExpectNear(sphere.GetBounds().extents, Vector3(1.5f), 1e-5f, "sphere extents");
}

TEST(Colliders, ConvexHullBodyRestsOnATriangleMeshFloor) {
    World world;
    SceneObject& floor = world.CreateObject("Floor");
    auto& floorMesh = floor.AddComponent<MeshCollider>();
    // Both triangles are wound so that their right-handed normals point up, towards the falling
    // crate.
    floorMesh.SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    SceneObject& crate = world.CreateObject("Crate");
    crate.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    crate.AddComponent<Rigidbody>();
    auto& hull = crate.AddComponent<MeshCollider>();
    hull.SetConvex(true);
    // Points alone are enough for a convex mesh. The hull of these eight corners is a unit cube,
    // so the crate should rest with its centre 0.5 above the floor.
    hull.SetMesh(CubeCorners(0.5f));
    StepFrames(world, 150);
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 0.5f, 0.03f);
    EXPECT_LT(Angle(crate.GetTransform().GetRotation(), Rotations::Identity), 1.0f);
}

// The mesh is not marked convex although its object carries a body. The test expects one warning
// for all 150 frames, and the same resting height as a solid cube.
TEST(Colliders, ConcaveMeshOnABodyWarnsOnceAndActsAsItsHull) {
    World world;
    MakeGround(world);
    ScopedLogCapture logs;
    SceneObject& crate = world.CreateObject("Crate");
    crate.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    crate.AddComponent<Rigidbody>();
    // These four triangles cover just the two faces at x = -0.5 and x = 0.5. The bottom face is
    // missing, so a flat rest at 0.5 comes from the hull around the corners.
    std::vector<int> triangles = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7};
    crate.AddComponent<MeshCollider>().SetMesh(CubeCorners(0.5f), triangles);
    StepFrames(world, 150);
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 0.5f, 0.03f);
    EXPECT_EQ(logs.Count("[Physics] Mesh collider on 'Crate'"), 1);
}

TEST(Colliders, BadMeshIsRefusedAndThePreviousOneKept) {
    World world;
    auto& mesh = world.CreateObject("Mesh").AddComponent<MeshCollider>();
    mesh.SetMesh(CubeCorners(1.0f), {0, 1, 2});
    // Two indices do not make a whole triangle.
    EXPECT_THROW(mesh.SetMesh(CubeCorners(1.0f), {0, 1}), std::invalid_argument);
    // The cube has corners 0 to 7, so index 8 is one past the end.
    EXPECT_THROW(mesh.SetMesh(CubeCorners(1.0f), {0, 1, 8}), std::invalid_argument);
    EXPECT_EQ(mesh.GetTriangles().size(), 3u);
}

// The height of 2 includes the round caps: standing along y, the centre rests at 2 / 2 = 1. Lying
// along x or z, it rests one radius, 0.25, above the ground.
TEST(Colliders, CapsuleLiesAlongItsDirection) {
    struct CapsuleCase { CapsuleCollider::Direction direction; float restingHeight; };
    constexpr CapsuleCase kCases[] = {
        {CapsuleCollider::Direction::X, 0.25f}, {CapsuleCollider::Direction::Z, 0.25f}, {CapsuleCollider::Direction::Y, 1.0f}};
    for (auto [direction, restingHeight] : kCases) {
        World world;
        MakeGround(world);
        SceneObject& log = world.CreateObject("Log");
        log.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
        // Without frozen rotation the upright capsule could topple and end at the height of a
        // lying one.
        log.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
        auto& capsule = log.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.25f);
        capsule.SetHeight(2.0f);
        capsule.SetDirection(direction);
        StepFrames(world, 100);
        EXPECT_NEAR(log.GetTransform().GetPosition().y, restingHeight, 0.02f) << static_cast<int>(direction);
    }
}

// Changing the scale of a static object must reach its collider and also disturb a body that
// already sleeps on it. The ball's centre then settles one radius above the new top, at 1 + 0.5.
TEST(Colliders, GrowingAStaticColliderLiftsWhatRestsOnIt) {
    World world;
    SceneObject& ground = MakeGround(world);
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 0.5f, 0.0f));
    StepFrames(world, 200);
    // The test means something only if the ball is asleep here; an awake ball would react to the
    // change anyway.
    ASSERT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
    // Three times as thick about the same centre: the top rises from 0 to 1.
    ground.GetTransform().SetLocalScale(Vector3(1.0f, 3.0f, 1.0f));
    StepFrames(world, 60);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 1.5f, 0.05f);
}

TEST(Colliders, RemovingTheFloorWakesWhatSleptOnIt) {
    World world;
    SceneObject& ground = MakeGround(world);
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 0.5f, 0.0f));
    StepFrames(world, 200);
    ASSERT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
    // Disabling the component takes the floor away while its object stays. In the next 30 frames,
    // 0.6 s, free fall covers about 1.8 m from y = 0.5, well below the limit of -0.5. A ball left
    // asleep would still be at 0.5.
    ground.GetComponent<BoxCollider>()->SetEnabled(false);
    StepFrames(world, 30);
    EXPECT_LT(ball.GetTransform().GetPosition().y, -0.5f);
}

// Attachment follows the transform hierarchy: the box is static while its object has no parent,
// belongs to the ball's body once parented under it, and is static again after being detached.
// Each change is checked after one step.
TEST(Colliders, ColliderMovedUnderABodyJoinsIt) {
    World world;
    MakeGround(world);
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 3.0f, 0.0f));
    // The box makes the body top-heavy; frozen rotation keeps it from tipping over and the box
    // straight above the ball.
    ball.GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
    SceneObject& shelf = world.CreateObject("Shelf");
    shelf.GetTransform().SetPosition(Vector3(0.0f, 8.0f, 0.0f));
    auto& box = shelf.AddComponent<BoxCollider>();
    StepFrames(world, 2);
    EXPECT_EQ(box.GetAttachedRigidbody(), nullptr);

    // Reparenting is expected to keep the world position, so the shelf stays near y = 8 instead of
    // jumping to 8 m above the ball.
    shelf.GetTransform().SetParent(&ball.GetTransform());
    StepFrames(world, 1);
    EXPECT_EQ(box.GetAttachedRigidbody(), ball.GetComponent<Rigidbody>());
    StepFrames(world, 150);
    // Ball and box fall together; the box hangs 5 m above the ball, so the ball lands first.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.5f, 0.05f);
    // The ball had two steps of falling before the shelf joined it, about 0.012 m, so the real gap
    // is slightly over 5 m and the tolerance has to cover it.
    EXPECT_NEAR(shelf.GetTransform().GetPosition().y - ball.GetTransform().GetPosition().y, 5.0f, 0.05f);

    shelf.GetTransform().SetParent(nullptr);
    StepFrames(world, 1);
    EXPECT_EQ(box.GetAttachedRigidbody(), nullptr);
}

TEST(Colliders, TurningIntoATriggerLetsBodiesThroughAndReportsThem) {
    World world;
    SceneObject& ground = MakeGround(world);
    auto& groundLog = ground.AddComponent<ContactLog>();
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 0.5f, 0.0f));
    StepFrames(world, 5);
    ground.GetComponent<BoxCollider>()->SetTrigger(true);
    StepFrames(world, 5);
    // Comparing the whole list pins down the order and also shows that the switch to a trigger
    // sends no CollisionExit. The ball was already touching, so it enters the trigger without
    // having to leave first.
    EXPECT_EQ(groundLog.lines, (std::vector<std::string>{"CollisionEnter Ball", "Enter Ball"}));
    StepFrames(world, 40);
    // The ground's underside is at y = -1, so a ball of radius 0.5 is fully out once its centre
    // passes -1.5. That is why the exit must have been reported by now.
    EXPECT_LT(ball.GetTransform().GetPosition().y, -1.5f);
    EXPECT_EQ(groundLog.Count("Exit Ball"), 1);
}

TEST(Colliders, RaycastFindsTheNearestColliderOnAllowedLayers) {
    World world;
    auto& physics = world.System<PhysicsWorld>();
    SceneObject& ground = MakeGround(world);
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f, 2.0f, 0.0f), 0.5f);
    SceneObject& cart = world.CreateObject("Cart");
    cart.GetTransform().SetPosition(Vector3(5.0f, 1.0f, 0.0f));
    auto& body = cart.AddComponent<Rigidbody>();
    // Kinematic, so gravity does not move the cart in the step before the queries and the
    // distances below stay exact.
    body.SetKinematic(true);
    SceneObject& roof = world.CreateObject("Roof", &cart.GetTransform());
    roof.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    roof.SetLayer(6);
    auto& roofBox = roof.AddComponent<BoxCollider>();
    cart.AddComponent<BoxCollider>();
    StepFrames(world, 1);

    RaycastHit hit;
    // The zone lies in the ray's path, but it is a trigger and is skipped by default, so the ray
    // travels from y = 5 to the ground's top at 0.
    ASSERT_TRUE(physics.Raycast(Vector3(0.0f, 5.0f, 0.0f), Vectors::Down, hit));
    EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    ExpectNear(hit.point, Vector3(0.0f), 1e-3f, "ground point");
    ExpectNear(hit.normal, Vectors::Up, 1e-4f, "ground normal");

    // With triggers included, the zone's top at y = 2.5 is met before the ground.
    ASSERT_TRUE(physics.Raycast(Vector3(0.0f, 5.0f, 0.0f), Vectors::Down, hit, kInfinity, PhysicsWorld::kAllLayers, true));
    EXPECT_EQ(hit.collider, zone.GetComponent<SphereCollider>());
    // The ground is 5 m away, beyond the limit of 4, and the trigger in between does not count.
    EXPECT_FALSE(physics.Raycast(Vector3(0.0f, 5.0f, 0.0f), Vectors::Down, hit, 4.0f));

    // The roof is a child collider of the cart's body, on its own layer.
    ASSERT_TRUE(physics.Raycast(Vector3(5.0f, 5.0f, 0.0f), Vectors::Down, hit));
    EXPECT_EQ(hit.collider, &roofBox);
    EXPECT_EQ(hit.rigidbody, &body);
    // The roof is centred at y = 2 and its unit box ends at 2.5, which leaves 5 - 2.5. With layer
    // 6 masked out, the ray goes on to the cart's own box, whose top is at 1.5, for a distance of
    // 3.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    ASSERT_TRUE(physics.Raycast(Vector3(5.0f, 5.0f, 0.0f), Vectors::Down, hit, kInfinity, ~(1u << 6)));
    EXPECT_EQ(hit.collider, cart.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

TEST(Colliders, BadLayerIsAnAuthoringFault) {
    World world;
    auto& physics = world.System<PhysicsWorld>();
    // Layers run from 0 to 31, one bit each in a 32-bit mask. One value past either end is tried,
    // once on the setter and once on the getter, and in different argument positions.
    EXPECT_THROW(physics.IgnoreLayerCollision(0, 32), std::invalid_argument);
    EXPECT_THROW(physics.GetIgnoreLayerCollision(-1, 0), std::invalid_argument);
    EXPECT_EQ(physics.GetLayerCollisionMask(5), PhysicsWorld::kAllLayers);
}

} // namespace
} // namespace Engine
