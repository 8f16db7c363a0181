// The built-in player's steering: round an obstacle along the navigation mesh, stop on arrival, and a
// sidestep when pushing gets the character nowhere.
#include <gtest/gtest.h>

#include "app/autoplay/RouteSteering.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"

using App::RouteSteering;
using Engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A 20 m floor with a 4 m crate in the middle, between the start and the goal.
struct CrateField : ::testing::Test {
    Engine::World world;
    // Start and goal lie 6 m either side of the origin while the crate spans -2 to 2 in x and z,
    // so the straight line between them runs into it.
    const Vector3 start{0.0f, 0.0f, -6.0f};
    const Vector3 goal{0.0f, 0.0f, 6.0f};

    void SetUp() override {
        world.CreateObject("Floor").AddComponent<Engine::NavMeshSource>().GetGeometry().AddGround(Vector3(0.0f), Engine::Vector2(20.0f, 20.0f));
        world.CreateObject("Crate").AddComponent<Engine::NavMeshSource>().GetGeometry().AddBox(Vector3(0.0f, 1.0f, 0.0f), Vector3(4.0f, 2.0f, 4.0f));
        // The mesh is built from the geometry added above, so both objects must exist first; a
        // failed build ends the test before its body runs.
        ASSERT_TRUE(world.System<Engine::NavigationWorld>().Build());
    }
};

} // namespace

TEST_F(CrateField, HeadsRoundTheCrateAndStopsOnArrival) {
    RouteSteering steering;
    const Vector3 first = steering.Steer(world, start, goal, 0.5f);
    EXPECT_NEAR(Engine::Magnitude(first), 1.0f, 1e-4f);
    // The sign of x is left open because both ways round the crate are equally long.
    EXPECT_GT(std::abs(first.x), 0.2f) << "straight ahead is the crate";
    EXPECT_EQ(first.y, 0.0f);
    EXPECT_EQ(steering.Steer(world, goal + Vector3(0.3f, 0.0f, 0.0f), goal, 0.5f), Vector3(0.0f));
}

TEST_F(CrateField, WalkingTheRouteReachesTheGoal) {
    RouteSteering steering;
    Vector3 position = start;
    constexpr float kSpeed = 4.0f;
    // Ten seconds at 4 m/s allow 40 m of walking, while the way round the corners is about 13 m; a
    // walk that never arrives runs out the loop and fails the distance check.
    for (int frame = 0; frame < 600; ++frame) {
        const Vector3 direction = steering.Steer(world, position, goal, 0.3f);
        if (direction == Vector3(0.0f)) break;
        position += direction * kSpeed * kFrame;
        ASSERT_FALSE(std::abs(position.x) < 2.0f && std::abs(position.z) < 2.0f) << "walked into the crate at frame " << frame;
        world.Step(kFrame);
    }
    EXPECT_LT(Engine::Distance(position, goal), 0.5f);
    EXPECT_EQ(steering.SidestepCount(), 0);
}

TEST_F(CrateField, SidestepsWhenPushingGetsNowhereAndAlternatesTheSide) {
    RouteSteering steering;
    const Vector3 pinned(0.0f, 0.0f, -2.5f);   // against the crate, the route notwithstanding
    const Vector3 wanted = steering.Steer(world, pinned, goal, 0.3f);
    std::vector<Vector3> sidesteps;
    for (int frame = 0; frame < 240 && sidesteps.size() < 2; ++frame) {
        world.Step(kFrame);
        const Vector3 direction = steering.Steer(world, pinned, goal, 0.3f);
        // A direction is stored when it differs from the last one stored, so a sidestep held over
        // several frames counts once.
        if (steering.IsSidestepping(world.GetTime().time) && (sidesteps.empty() || direction != sidesteps.back())) {
            sidesteps.push_back(direction);
        }
    }
    ASSERT_EQ(sidesteps.size(), 2u);
    for (const Vector3& side : sidesteps) {
        EXPECT_NEAR(Engine::Angle(wanted, side), RouteSteering::kSidestepAngle, 1.0f);
    }
    // A negative dot product means the two directions are more than 90 degrees apart, which two
    // turns to the same side of the wanted direction would not give.
    EXPECT_LT(glm::dot(sidesteps[0], sidesteps[1]), 0.0f) << "the second try goes round the other way";
}

TEST_F(CrateField, AStillPauseIsNotTakenForBeingStuck) {
    RouteSteering steering;
    steering.Steer(world, start, goal, 0.3f);
    // Steer is not called during these steps, so it sees the same position twice with two seconds
    // between, unlike the pinned case, which steers in each frame.
    for (int frame = 0; frame < 120; ++frame) world.Step(kFrame);   // the player stood still for two seconds
    steering.Steer(world, start, goal, 0.3f);
    EXPECT_FALSE(steering.IsSidestepping(world.GetTime().time));
    EXPECT_EQ(steering.SidestepCount(), 0);
}
