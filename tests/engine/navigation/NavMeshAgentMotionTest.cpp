/*
 * Drives NavMeshAgentMotion directly on baked meshes, with no world or scene objects around it. A
 * test attaches an agent at a position, gives it a destination and calls Update with a fixed frame
 * step, then compares position, velocity and remaining distance with what the mesh itself reports
 * through CalculatePath. The agent is handed a raw pointer to a mesh that the test or its fixture
 * owns, so that mesh has to outlive its use by the agent. Attach, Detach, Warp and ResetPath are
 * checked for what they do to the path as well as to the position.
 */
#include "engine/navigation/NavMeshAgentMotion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Rotation.h"
#include "tests/engine/navigation/NavigationTestLevels.h"

namespace Engine {
namespace {

using Testing::InsideBox;
using Testing::kFrameStep;

// Agents keep at least this far from the box: its radius less what outline simplification shaves.
constexpr float kWallClearance = 0.25f;

// Searches afresh on the mesh, so the result is a yardstick independent of the route an agent
// holds. The check is an EXPECT because ASSERT macros cannot be used in a function that returns a
// value.
float PathLength(NavMesh& mesh, Vector3 from, Vector3 to) {
    NavMeshPath path;
    EXPECT_TRUE(mesh.CalculatePath(from, to, path));
    return path.GetLength();
}

// Steps until the agent arrives; the number of frames taken, or -1 when it does not within `seconds`.
int WalkUntilArrived(NavMeshAgentMotion& agent, float seconds = 20.0f) {
    // The frame step is a sixtieth of a second, so the default 20 seconds allow about 1200
    // updates.
    const int frames = static_cast<int>(seconds / kFrameStep);
    for (int frame = 0; frame < frames; ++frame) {
        agent.Update(kFrameStep);
        // The negative margin widens the box by the clearance, so this fails as soon as the agent
        // comes too near a wall, not only when it is inside.
        EXPECT_FALSE(InsideBox(agent.GetPosition(), -kWallClearance)) << "frame " << frame;
        // Both conditions are needed: an agent can be within the stopping distance while still
        // moving, and can stand still before it has set off. Arrival in the very first update
        // returns 0, so callers compare with >= 0.
        if (agent.GetRemainingDistance() <= agent.GetStoppingDistance() && agent.GetVelocity() == Vector3(0.0f)) return frame;
    }
    return -1;
}

class NavMeshAgentMotionTest : public ::testing::Test {
protected:
    // The agent returned still points at the fixture's mesh, so a test that drops _mesh has to
    // attach the agent elsewhere first.
    NavMeshAgentMotion PlacedAgent(Vector3 position) {
        NavMeshAgentMotion agent;
        EXPECT_TRUE(agent.Attach(_mesh.get(), position));
        return agent;
    }

    // GoogleTest builds a new fixture for each test, so every test gets its own bake and may
    // destroy it.
    std::unique_ptr<NavMesh> _mesh = Testing::Bake(Testing::FloorWithBox());
};

TEST_F(NavMeshAgentMotionTest, WalksRoundTheObstacleWithRemainingDistanceValidAtOnce) {
    const Vector3 start(0.0f, 0.0f, -6.0f);
    const Vector3 goal(0.0f, 0.0f, 6.0f);
    NavMeshAgentMotion agent = PlacedAgent(start);
    ASSERT_TRUE(agent.SetDestination(goal));
    // No Update has run yet: SetDestination itself has to find the route, so status and distance
    // can be read straight after it.
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(agent.GetRemainingDistance(), PathLength(*_mesh, start, goal), 1e-3f);

    // Midway the remaining distance is still the route from where the agent stands.
    for (int frame = 0; frame < 90; ++frame) agent.Update(kFrameStep);
    // After 90 frames, or 1.5 seconds, the agent must be well under way, or the next check would
    // only repeat the one made at the start.
    EXPECT_GT(Distance(agent.GetPosition(), start), 3.0f);
    EXPECT_NEAR(agent.GetRemainingDistance(), PathLength(*_mesh, agent.GetPosition(), goal), 0.05f);

    EXPECT_GE(WalkUntilArrived(agent), 0);
    EXPECT_NEAR(Distance(agent.GetPosition(), goal), 0.0f, 0.05f);
    // The position may be a little off the goal, but the remaining distance must reach exactly
    // zero, since callers compare it with a stopping distance that may be 0.
    EXPECT_EQ(agent.GetRemainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentMotionTest, StopsAtTheStoppingDistance) {
    struct StopCase { float stoppingDistance; bool autoBraking; };
    // A stopping distance of 0 is tried with and without braking, because there the agent has no
    // room to run over.
    constexpr StopCase kCases[] = {{0.0f, true}, {1.0f, true}, {3.0f, true}, {0.0f, false}, {1.5f, false}};
    for (auto [stoppingDistance, autoBraking] : kCases) {
        NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, -6.0f));
        agent.SetStoppingDistance(stoppingDistance);
        agent.SetAutoBraking(autoBraking);
        ASSERT_TRUE(agent.SetDestination(Vector3(-6.0f, 0.0f, 6.0f)));
        // A straight walk: never past the end and back.
        float previous = agent.GetRemainingDistance();
        for (int frame = 0; frame < 600; ++frame) {
            agent.Update(kFrameStep);
            // The distance may never grow from frame to frame. An agent that ran past the end and
            // turned back would show up here even if it finished in the right place.
            EXPECT_LE(agent.GetRemainingDistance(), previous + 1e-4f) << stoppingDistance << " frame " << frame;
            previous = agent.GetRemainingDistance();
            // Tested after the update, as the velocity is also zero before the first one.
            if (agent.GetVelocity() == Vector3(0.0f)) break;
        }
        const float left = agent.GetRemainingDistance();
        // No tolerance on this side: an agent halted just outside its stopping distance would
        // never count as arrived.
        EXPECT_LE(left, stoppingDistance) << stoppingDistance;
        // Braking lands just at the distance; without it the last full-speed step may go a little further.
        const float slack = autoBraking ? 0.02f : agent.GetSpeed() * kFrameStep;
        // With braking and a stopping distance of 3, the agent has to halt between 2.98 and 3 from
        // the end.
        EXPECT_GE(left, stoppingDistance - slack) << stoppingDistance;
        EXPECT_EQ(agent.GetVelocity(), Vector3(0.0f));
        // Arriving does not drop the path; it stays until it is reset or replaced, or the agent is
        // warped or detached.
        EXPECT_TRUE(agent.HasPath());
    }
}

TEST_F(NavMeshAgentMotionTest, SpeedAndAccelerationLimitTheVelocity) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, -8.0f));
    agent.SetSpeed(4.0f);
    // Reaching 4 at 6 per second squared takes 4 * 4 / (2 * 6) = 1.33 units, and braking takes as
    // much, so the 16-unit walk leaves a long stretch at full speed.
    agent.SetAcceleration(6.0f);
    ASSERT_TRUE(agent.SetDestination(Vector3(-6.0f, 0.0f, 8.0f)));
    Vector3 previous = agent.GetVelocity();
    float topSpeed = 0.0f;
    bool braked = false;
    for (int frame = 0; frame < 600 && agent.GetRemainingDistance() > 0.0f; ++frame) {
        agent.Update(kFrameStep);
        const float speed = Magnitude(agent.GetVelocity());
        EXPECT_LE(speed, 4.0f + 1e-3f);
        // Compares velocity vectors, not speeds, so speeding up, braking and turning share one
        // limit: 6 / 60 = 0.1 a frame.
        EXPECT_LE(Distance(agent.GetVelocity(), previous), 6.0f * kFrameStep + 1e-3f) << "frame " << frame;
        topSpeed = std::max(topSpeed, speed);
        // Braking counts only if the agent is seen below half speed after its top speed and before
        // the end. A sudden stop on arrival would leave this false.
        braked = braked || (topSpeed > 3.99f && speed < 2.0f && agent.GetRemainingDistance() > 0.0f);
        previous = agent.GetVelocity();
    }
    EXPECT_NEAR(topSpeed, 4.0f, 1e-3f);
    EXPECT_TRUE(braked);
    EXPECT_NEAR(Distance(agent.GetPosition(), Vector3(-6.0f, 0.0f, 8.0f)), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentMotionTest, TurnsTowardsItsHeadingAtTheAngularSpeed) {
    for (bool updateRotation : {true, false}) {
        NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, 0.0f));
        agent.SetAngularSpeed(90.0f);
        agent.SetUpdateRotation(updateRotation);
        agent.SetRotation(Rotations::Identity);   // facing +Z
        // The destination lies straight behind the agent, which asks for the largest turn, 180
        // degrees.
        ASSERT_TRUE(agent.SetDestination(Vector3(-6.0f, 0.0f, -8.0f)));
        agent.Update(kFrameStep);
        if (!updateRotation) {
            for (int frame = 0; frame < 120; ++frame) agent.Update(kFrameStep);
            // Compared exactly: with automatic rotation off, walking must not touch the rotation
            // at all.
            EXPECT_EQ(agent.GetRotation(), Rotations::Identity);
            continue;
        }
        // One update turns the agent by 90 / 60 = 1.5 degrees at most, however far it still has to
        // turn.
        EXPECT_NEAR(Angle(Rotations::Identity, agent.GetRotation()), 90.0f * kFrameStep, 1e-2f);
        // With the update above this makes 120 frames of 1.5 degrees, just the 180 needed.
        for (int frame = 0; frame < 119; ++frame) agent.Update(kFrameStep);
        // Two seconds at 90 degrees a second turn it round to face -Z.
        EXPECT_NEAR(Angle(LookRotation(Vectors::Back), agent.GetRotation()), 0.0f, 0.5f);
    }
}

TEST_F(NavMeshAgentMotionTest, StoppedAgentKeepsItsPathAndResumes) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, -6.0f)));
    // Half a second of walking, so that the agent has speed to lose when it is stopped.
    for (int frame = 0; frame < 30; ++frame) agent.Update(kFrameStep);
    const Vector3 stoppedAt = agent.GetPosition();
    const float remaining = agent.GetRemainingDistance();

    agent.SetStopped(true);
    for (int frame = 0; frame < 30; ++frame) agent.Update(kFrameStep);
    // The position is exactly the one before the stop, so stopping takes effect at once and does
    // not brake over several frames.
    EXPECT_EQ(agent.GetPosition(), stoppedAt);
    EXPECT_EQ(agent.GetVelocity(), Vector3(0.0f));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.GetRemainingDistance(), remaining);

    agent.SetStopped(false);
    EXPECT_GE(WalkUntilArrived(agent), 0);
    EXPECT_NEAR(Distance(agent.GetPosition(), Vector3(6.0f, 0.0f, -6.0f)), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentMotionTest, ResetPathStopsTheAgentWhereItIs) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, -6.0f)));
    for (int frame = 0; frame < 30; ++frame) agent.Update(kFrameStep);
    agent.ResetPath();
    // Read after ResetPath, so the updates that follow show any leftover velocity as movement.
    const Vector3 at = agent.GetPosition();
    for (int frame = 0; frame < 30; ++frame) agent.Update(kFrameStep);
    EXPECT_EQ(agent.GetPosition(), at);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Invalid);
    EXPECT_EQ(agent.GetRemainingDistance(), 0.0f);
    // Without a path the destination reads as the agent's own position.
    EXPECT_EQ(agent.GetDestination(), at);
}

TEST_F(NavMeshAgentMotionTest, WarpJumpsToTheNearestMeshPointAndDropsThePath) {
    // A row with placed false expects the agent to be left where it started, at (-6, 0, -6).
    struct WarpCase { const char* name; Vector3 target; bool placed; Vector3 expected; };
    const WarpCase cases[] = {
        {"open floor", {7.0f, 0.0f, 7.0f}, true, {7.0f, 0.0f, 7.0f}},
        {"above the floor", {7.0f, 1.5f, 7.0f}, true, {7.0f, 0.0f, 7.0f}},
        {"just off the edge", {11.0f, 0.0f, 7.0f}, true, {Testing::kFloorEdge, 0.0f, 7.0f}},
        {"far off the mesh", {40.0f, 0.0f, 0.0f}, false, {-6.0f, 0.0f, -6.0f}},
    };
    for (const WarpCase& warp : cases) {
        NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, -6.0f));
        ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, -6.0f)));
        EXPECT_EQ(agent.Warp(warp.target), warp.placed) << warp.name;
        EXPECT_NEAR(Distance(agent.GetPosition(), warp.expected), 0.0f, Testing::kEdgeTolerance) << warp.name;
        // A warp that succeeds drops the path, while one that is refused leaves it, along with the
        // position, as it was.
        EXPECT_EQ(agent.HasPath(), !warp.placed) << warp.name;
        EXPECT_TRUE(agent.IsOnNavMesh()) << warp.name;
    }
}

TEST_F(NavMeshAgentMotionTest, MoveStaysOnTheMeshAndThePathFollows) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(0.0f, 0.0f, -6.0f));
    const Vector3 goal(0.0f, 0.0f, -8.0f);
    ASSERT_TRUE(agent.SetDestination(goal));
    agent.Move(Vector3(0.0f, 0.0f, 6.0f));   // straight into the box
    EXPECT_FALSE(InsideBox(agent.GetPosition(), -kWallClearance));
    // Unhindered, the move from z = -6 by 6 would end in the middle of the box. It has to stop at
    // the wall facing the agent.
    EXPECT_NEAR(agent.GetPosition().z, -Testing::kBoxWall, Testing::kEdgeTolerance);
    // The move takes the agent away from its goal, so the distance must be measured from the new
    // position. From the wall back to z = -8 the way is straight.
    EXPECT_NEAR(agent.GetRemainingDistance(), Distance(agent.GetPosition(), goal), 1e-3f);
    // Move shifts the position only; it does not count as walking speed.
    EXPECT_EQ(agent.GetVelocity(), Vector3(0.0f));

    // Move needs no path, and does not create one.
    NavMeshAgentMotion idle = PlacedAgent(Vector3(5.0f, 0.0f, 5.0f));
    idle.Move(Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_NEAR(Distance(idle.GetPosition(), Vector3(7.0f, 0.0f, 5.0f)), 0.0f, 1e-3f);
    EXPECT_FALSE(idle.HasPath());
}

TEST_F(NavMeshAgentMotionTest, TargetInsideTheObstacleGivesAPartialPathItStopsAt) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(0.0f, 0.0f, -8.0f));
    // The middle of the box is off the mesh, yet the call succeeds: a partial route is reported
    // through the status and not as a failure.
    ASSERT_TRUE(agent.SetDestination(Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Partial);
    // The remaining distance runs to the end of the partial route, so the agent can arrive
    // although it never reaches the point asked for.
    EXPECT_GE(WalkUntilArrived(agent), 0);
    EXPECT_LT(Distance(agent.GetPosition(), Vector3(0.0f)), Testing::kBoxWall + Testing::kEdgeTolerance);
}

TEST_F(NavMeshAgentMotionTest, AgentOffTheMeshRefusesEverythingButAWarpOntoIt) {
    NavMeshAgentMotion agent;
    // A failed Attach still records the position, as the check after the Move below shows.
    EXPECT_FALSE(agent.Attach(_mesh.get(), Vector3(40.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(Vector3(5.0f, 0.0f, 5.0f)));
    agent.Update(kFrameStep);
    // This would bring the agent to x = 10, beside the floor, but Move does not put an agent on
    // the mesh.
    agent.Move(Vector3(-30.0f, 0.0f, 0.0f));
    EXPECT_EQ(agent.GetPosition(), Vector3(40.0f, 0.0f, 0.0f));
    EXPECT_TRUE(agent.Warp(Vector3(5.0f, 0.0f, 5.0f)));
    EXPECT_TRUE(agent.IsOnNavMesh());

    // A destination that is nowhere near the mesh is refused and the old path kept.
    ASSERT_TRUE(agent.SetDestination(Vector3(-5.0f, 0.0f, 5.0f)));
    EXPECT_FALSE(agent.SetDestination(Vector3(0.0f, 0.0f, 40.0f)));
    // The refused call must leave the earlier destination in force.
    EXPECT_NEAR(Distance(agent.GetDestination(), Vector3(-5.0f, 0.0f, 5.0f)), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentMotionTest, ReattachingPlacesTheAgentOnTheNearestPoint) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, 6.0f)));
    agent.Detach();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    // Landing from a leap: above the floor and against the box.
    EXPECT_TRUE(agent.Attach(_mesh.get(), Vector3(-1.0f, 1.0f, -2.2f)));
    EXPECT_NEAR(agent.GetPosition().y, 0.0f, 1e-3f);
    // The nearest mesh point is found sideways as well as downwards: the height goes from 1 to 0
    // and z is pushed out to the wall.
    EXPECT_NEAR(agent.GetPosition().z, -Testing::kBoxWall, Testing::kEdgeTolerance);
    // Detach dropped the path, and attaching again does not bring it back.
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavMeshAgentMotionTest, AfterARebakeTheAgentKeepsItsDestinationOnTheNewMesh) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, 0.0f));
    const Vector3 goal(6.0f, 0.0f, 0.0f);
    ASSERT_TRUE(agent.SetDestination(goal));
    for (int frame = 0; frame < 30; ++frame) agent.Update(kFrameStep);

    // The box moves into the way the agent was taking.
    const Vector3 movedBox(0.0f, 1.0f, -3.0f);
    // Centred on z = -3 and 12 long, the box reaches from z = -9 to 3, and so lies across the
    // straight line from the agent to its goal at z = 0.
    const Vector3 longBox(4.0f, 2.0f, 12.0f);
    std::unique_ptr<NavMesh> rebaked = Testing::Bake(Testing::FloorWithBox(movedBox, longBox));
    // Attached without a Detach, the agent keeps its destination and plans a route on the new
    // mesh.
    ASSERT_TRUE(agent.Attach(rebaked.get(), agent.GetPosition()));
    // The old mesh may go only after the agent has been attached to the new one. Destroying it
    // here makes later updates run without it.
    _mesh.reset();
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.GetRemainingDistance(), PathLength(*rebaked, agent.GetPosition(), goal), 1e-3f);

    for (int frame = 0; frame < 1200 && agent.GetRemainingDistance() > 0.0f; ++frame) {
        agent.Update(kFrameStep);
        // The moved box is passed explicitly, since the defaults describe the one in the usual
        // place.
        ASSERT_FALSE(InsideBox(agent.GetPosition(), -kWallClearance, movedBox, longBox)) << "frame " << frame;
    }
    EXPECT_NEAR(Distance(agent.GetPosition(), goal), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentMotionTest, DestinationMovedBehindAWallIsSearchedAgain) {
    NavMeshGeometry geometry;
    geometry.AddGround(Vector3(0.0f), Vector2(20.0f, 20.0f));
    geometry.AddBox(Vector3(0.0f, 1.0f, 0.0f), Vector3(10.0f, 2.0f, 0.2f));   // a thin wall across x
    std::unique_ptr<NavMesh> mesh = Testing::Bake(geometry);
    NavMeshAgentMotion agent;
    ASSERT_TRUE(agent.Attach(mesh.get(), Vector3(0.0f, 0.0f, -4.0f)));

    // A short step of the destination, but through the wall: the route must go round an end.
    ASSERT_TRUE(agent.SetDestination(Vector3(0.0f, 0.0f, -0.8f)));
    ASSERT_TRUE(agent.SetDestination(Vector3(0.0f, 0.0f, 0.8f)));
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Complete);
    // The destination moves by only 1.6, but the wall ends at x = 5 and x = -5, so the way round
    // is over 11 units long. Sliding the end of the old route along would miss that.
    const float aroundTheWall = PathLength(*mesh, agent.GetPosition(), Vector3(0.0f, 0.0f, 0.8f));
    EXPECT_GT(aroundTheWall, 10.0f);
    EXPECT_NEAR(agent.GetRemainingDistance(), aroundTheWall, 1e-3f);
}

TEST_F(NavMeshAgentMotionTest, FollowsADestinationReSetEveryFrame) {
    NavMeshAgentMotion agent = PlacedAgent(Vector3(-6.0f, 0.0f, -6.0f));
    agent.SetSpeed(5.0f);
    // The destination circles the box at walking pace, re-set every frame as pets follow their owner.
    Vector3 target(0.0f);
    for (int frame = 0; frame < 600; ++frame) {
        // The target goes round at 6 * 0.4 = 2.4 units a second, under half the agent's speed, and
        // covers 4 radians in the 600 frames.
        const float angle = static_cast<float>(frame) * kFrameStep * 0.4f;
        target = Vector3(6.0f * std::sin(angle), 0.0f, -6.0f * std::cos(angle));
        ASSERT_TRUE(agent.SetDestination(target));
        // The corridor that followed the target may bend more than a fresh route, never less.
        const float fresh = PathLength(*_mesh, agent.GetPosition(), target);
        // For a fresh route of 4 units the agent may report between 4 and 6.5. Less would mean
        // that its route cuts through something.
        EXPECT_GE(agent.GetRemainingDistance(), fresh - 1e-3f) << "frame " << frame;
        EXPECT_LE(agent.GetRemainingDistance(), fresh * 1.5f + 0.5f) << "frame " << frame;
        agent.Update(kFrameStep);
        ASSERT_FALSE(InsideBox(agent.GetPosition(), -kWallClearance)) << "frame " << frame;
    }
    // The target now rests, so the agent must reach its last position even after 600 changes of
    // destination.
    EXPECT_GE(WalkUntilArrived(agent), 0);
    EXPECT_NEAR(Distance(agent.GetPosition(), target), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentMotionTest, SameCallsGiveTheSamePositions) {
    // Builds all its agents anew on each call, so only the mesh can carry anything from one run to
    // the next.
    auto run = [](NavMesh& mesh) {
        std::vector<NavMeshAgentMotion> agents(20);
        for (size_t i = 0; i < agents.size(); ++i) {
            // Gives each agent its own start and speed: x runs from -8 to 5.3 and the speed from 3
            // to 4.33.
            const float offset = static_cast<float>(i) * 0.7f;
            EXPECT_TRUE(agents[i].Attach(&mesh, Vector3(-8.0f + offset, 0.0f, -8.0f + 0.3f * offset)));
            agents[i].SetSpeed(3.0f + 0.1f * offset);
        }
        for (int frame = 0; frame < 300; ++frame) {
            const float angle = static_cast<float>(frame) * kFrameStep;
            const Vector3 leader(7.0f * std::sin(angle), 0.0f, 7.0f * std::cos(angle));
            for (NavMeshAgentMotion& agent : agents) {
                agent.SetDestination(leader);
                agent.Update(kFrameStep);
            }
            // Pushes one agent a frame in turn, so each gets 15 pushes in 300 frames and Move is
            // part of what must repeat.
            agents[static_cast<size_t>(frame) % agents.size()].Move(Vector3(0.3f, 0.0f, 0.0f));
        }
        std::vector<Vector3> positions;
        for (const NavMeshAgentMotion& agent : agents) positions.push_back(agent.GetPosition());
        return positions;
    };
    std::unique_ptr<NavMesh> secondBake = Testing::Bake(Testing::FloorWithBox());
    const std::vector<Vector3> first = run(*_mesh);
    // The same mesh again: fails if queries leave something behind in the mesh that changes later
    // answers.
    EXPECT_EQ(run(*_mesh), first);
    // A separate bake of the same geometry must lead to identical positions too, so the bake
    // itself has to be repeatable.
    EXPECT_EQ(run(*secondBake), first);
}

} // namespace
} // namespace Engine
