/*
 * Tests navigation as a game uses it, through components in a World. NavMeshSource components
 * supply geometry, NavMeshSurface bakes the active ones into a mesh held by NavigationWorld, and
 * NavMeshAgent components move their objects' transforms as the world steps. Baking, enabling and
 * warping act on the agents at once, while walking needs steps. The tests change the scene between
 * bakes and check that agents attach, wait, plan again or leave as they should.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "tests/engine/navigation/NavigationTestLevels.h"

namespace Engine {
namespace {

using Testing::InsideBox;
using Testing::kFrameStep;

// Level start-up as the game does it: drop whatever mesh is loaded, wait a frame, bake.
class LevelBaker : public Component {
public:
    void Start() override { StartRoutine(Bake()); }
    bool built = false;

private:
    // The first part runs up to the wait and leaves the world without a mesh for a frame. The bake
    // follows in the next step, and built keeps its result.
    Routine Bake() {
        NavMeshSurface* surface = GetComponent<NavMeshSurface>();
        surface->RemoveData();
        co_await NextFrame();
        built = surface->BuildNavMesh();
    }
};

class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest() {
        _level.AddComponent<NavMeshSurface>();
        _floor.AddComponent<NavMeshSource>().GetGeometry().AddGround(Vector3(0.0f), Vector2(20.0f, 20.0f));
        // Floor and box are separate sources on separate objects, so a test can change, disable or
        // destroy one without the other.
        _box.AddComponent<NavMeshSource>().GetGeometry().AddBox(Testing::kBoxCenter, Testing::kBoxSize);
    }

    bool Bake() { return _level.GetComponent<NavMeshSurface>()->BuildNavMesh(); }

    NavMeshAgent& CreateAgent(Vector3 position) {
        SceneObject& object = _world.CreateObject("Pet");
        // The position is set before the agent is added, because an agent placed on an existing
        // mesh starts from where its object stands.
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) _world.Step(kFrameStep);
    }

    NavigationWorld& Navigation() { return _world.System<NavigationWorld>(); }

    // Declared before the object references, which are initialised from it; members are
    // initialised in order of declaration.
    World _world;
    SceneObject& _level = _world.CreateObject("Level");
    SceneObject& _floor = _world.CreateObject("Floor");
    SceneObject& _box = _world.CreateObject("Box");
};

TEST_F(NavMeshAgentTest, WalksItsObjectRoundTheObstacleWithRemainingDistanceValidAtOnce) {
    ASSERT_TRUE(Bake());
    NavMeshAgent& agent = CreateAgent(Vector3(0.0f, 0.0f, -6.0f));
    Transform& transform = agent.GetTransform();
    const Vector3 goal(0.0f, 0.0f, 6.0f);
    ASSERT_TRUE(agent.SetDestination(goal));
    NavMeshPath path;
    ASSERT_TRUE(Navigation().CalculatePath(transform.GetPosition(), goal, path));
    // No step has run since SetDestination, so the distance must already be that of a full route.
    EXPECT_NEAR(agent.GetRemainingDistance(), path.GetLength(), 1e-3f);

    for (int frame = 0; frame < 600 && agent.GetRemainingDistance() > 0.0f; ++frame) {
        Step();
        ASSERT_FALSE(InsideBox(transform.GetPosition())) << "frame " << frame;
        // After each step the object must stand exactly where its agent says it is.
        EXPECT_EQ(transform.GetPosition(), agent.GetNextPosition());
    }
    EXPECT_NEAR(Distance(transform.GetPosition(), goal), 0.0f, 0.05f);
    // It faces the way it came in: the last leg runs from the box's corner towards +Z.
    EXPECT_GT(transform.Forward().z, 0.5f);

    // Standing still it leaves the transform alone, so nothing downstream sees a move.
    Step();
    // Counted one step after arrival. The ten further steps must not write to the transform, not
    // even the same values.
    const std::uint64_t changes = transform.GetChangeCount();
    Step(10);
    EXPECT_EQ(transform.GetChangeCount(), changes);
}

TEST_F(NavMeshAgentTest, WithoutAutomaticRotationTheObjectKeepsItsRotation) {
    ASSERT_TRUE(Bake());
    NavMeshAgent& agent = CreateAgent(Vector3(-6.0f, 0.0f, -6.0f));
    agent.SetUpdateRotation(false);
    agent.GetTransform().SetRotation(Euler(0.0f, 30.0f, 0.0f));
    // Read back from the transform and not taken from Euler, so the exact comparison below is with
    // the stored value.
    const Quaternion facing = agent.GetTransform().GetRotation();
    ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, -6.0f)));
    Step(30);
    // Shows that the object has walked, without which an unchanged rotation would prove nothing.
    EXPECT_GT(agent.GetTransform().GetPosition().x, -5.0f);
    EXPECT_EQ(agent.GetTransform().GetRotation(), facing);
}

TEST_F(NavMeshAgentTest, LevelStartBakeAttachesAgentsWaitingOffTheMesh) {
    // Starting half a unit above the floor makes the moment of attachment visible: the height
    // falls to 0.
    NavMeshAgent& early = CreateAgent(Vector3(-6.0f, 0.5f, -6.0f));
    NavMeshAgent& disabled = CreateAgent(Vector3(6.0f, 0.5f, 6.0f));
    disabled.SetEnabled(false);
    LevelBaker& baker = _level.AddComponent<LevelBaker>();
    EXPECT_FALSE(early.IsOnNavMesh());

    Step();   // the start-up drops the (absent) mesh and waits
    EXPECT_FALSE(baker.built);
    EXPECT_EQ(Navigation().GetMesh(), nullptr);
    // Without a mesh the request is refused and not kept for later.
    EXPECT_FALSE(early.SetDestination(Vector3(6.0f, 0.0f, -6.0f)));
    Step();
    ASSERT_TRUE(baker.built);
    EXPECT_TRUE(early.IsOnNavMesh());
    EXPECT_NEAR(early.GetTransform().GetPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(disabled.IsOnNavMesh());
    // The bake passes over a disabled agent, so its object stays in the air.
    EXPECT_EQ(disabled.GetTransform().GetPosition().y, 0.5f);

    disabled.SetEnabled(true);
    // Enabling attaches the agent straight away, with no step in between.
    EXPECT_TRUE(disabled.IsOnNavMesh());
    EXPECT_NEAR(disabled.GetTransform().GetPosition().y, 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, RebakeMovesAgentsToTheNearestPointOfTheNewMeshAndKeepsTheirWay) {
    ASSERT_TRUE(Bake());
    NavMeshAgent& walker = CreateAgent(Vector3(-6.0f, 0.0f, 0.0f));
    NavMeshAgent& bystander = CreateAgent(Vector3(6.0f, 0.0f, 0.0f));
    const Vector3 goal(6.0f, 0.0f, 6.0f);
    ASSERT_TRUE(walker.SetDestination(goal));
    Step(10);

    // The box moves onto the bystander and across the walker's way.
    const Vector3 movedCenter(5.0f, 1.0f, 1.0f);
    // The box now covers x from 3 to 7 and z from -1 to 3, so the bystander at (6, 0, 0) is inside
    // it, one unit from the nearest side.
    const Vector3 movedSize(4.0f, 2.0f, 4.0f);
    NavMeshGeometry& box = _box.GetComponent<NavMeshSource>()->GetGeometry();
    // Changing a source's geometry has no effect on agents until the next bake.
    box.Clear();
    box.AddBox(movedCenter, movedSize);
    ASSERT_TRUE(Bake());

    EXPECT_TRUE(bystander.IsOnNavMesh());
    EXPECT_FALSE(InsideBox(bystander.GetTransform().GetPosition(), -0.25f, movedCenter, movedSize));
    // Being moved under 2 units shows that the nearest point was taken and not just some free one.
    EXPECT_LT(Distance(bystander.GetTransform().GetPosition(), Vector3(6.0f, 0.0f, 0.0f)), 2.0f);
    ASSERT_TRUE(walker.HasPath());
    NavMeshPath path;
    ASSERT_TRUE(Navigation().CalculatePath(walker.GetTransform().GetPosition(), goal, path));
    // The new route must exist as soon as the bake returns, before the next step.
    EXPECT_NEAR(walker.GetRemainingDistance(), path.GetLength(), 1e-3f);

    for (int frame = 0; frame < 600 && walker.GetRemainingDistance() > 0.0f; ++frame) {
        Step();
        ASSERT_FALSE(InsideBox(walker.GetTransform().GetPosition(), 0.0f, movedCenter, movedSize)) << frame;
    }
    EXPECT_NEAR(Distance(walker.GetTransform().GetPosition(), goal), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, DisablingDropsThePathAndEnablingPlacesOnTheNearestPoint) {
    ASSERT_TRUE(Bake());
    NavMeshAgent& agent = CreateAgent(Vector3(-6.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, 6.0f)));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());

    // A leap moves the object while its agent is off, ending in the air against the box.
    const Vector3 leapEnd(-1.0f, 0.6f, -2.3f);
    agent.GetTransform().SetPosition(leapEnd);
    Step();
    // A disabled agent must not pull its object back to the mesh, or it would spoil a leap driven
    // by other code.
    EXPECT_EQ(agent.GetTransform().GetPosition(), leapEnd);
    agent.SetEnabled(true);
    // Read before any step: enabling alone has to bring the object down and out to the wall.
    const Vector3 landed = agent.GetTransform().GetPosition();
    EXPECT_NEAR(landed.y, 0.0f, 1e-3f);
    EXPECT_NEAR(landed.z, -Testing::kBoxWall, Testing::kEdgeTolerance);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavMeshAgentTest, WarpMoveAndTeleportsPlaceTheObjectAtOnce) {
    ASSERT_TRUE(Bake());
    NavMeshAgent& agent = CreateAgent(Vector3(-6.0f, 0.0f, -6.0f));
    Transform& transform = agent.GetTransform();

    ASSERT_TRUE(agent.Warp(Vector3(-6.0f, 1.0f, 6.0f)));
    EXPECT_EQ(transform.GetPosition(), Vector3(-6.0f, 0.0f, 6.0f));
    // From z = 6 this would reach 16, so the move is cut short at the edge of the mesh.
    agent.Move(Vector3(0.0f, 0.0f, 10.0f));   // over the floor's edge
    EXPECT_NEAR(transform.GetPosition().z, Testing::kFloorEdge, Testing::kEdgeTolerance);

    // Other code moving the object: the agent carries on towards its destination from there.
    const Vector3 goal(6.0f, 0.0f, -6.0f);
    ASSERT_TRUE(agent.SetDestination(goal));
    transform.SetPosition(Vector3(6.0f, 0.0f, -8.0f));
    Step();
    // The allowance covers one frame of walking. An agent that overwrote the transform with its
    // own old position would put the object many units away.
    EXPECT_LT(Distance(transform.GetPosition(), Vector3(6.0f, 0.0f, -8.0f)), 0.2f);
    EXPECT_NEAR(agent.GetRemainingDistance(), Distance(transform.GetPosition(), goal), 1e-3f);
}

TEST_F(NavMeshAgentTest, BakeUsesOnlyActiveSourcesAndAFailedBakeKeepsTheOldMesh) {
    _box.SetActive(false);
    ASSERT_TRUE(Bake());
    NavMeshHit hit;
    EXPECT_TRUE(Navigation().SamplePosition(Vector3(0.0f), 0.1f, hit));   // no box: floor in the middle

    // With the box inactive and the floor's source disabled, no geometry is left to bake.
    _floor.GetComponent<NavMeshSource>()->SetEnabled(false);
    NavMesh* before = Navigation().GetMesh();
    ScopedLogCapture log;
    EXPECT_FALSE(Bake());
    EXPECT_TRUE(log.Contains("[Navigation] Cannot bake"));
    // Comparing pointers shows that the old mesh was kept and not replaced by an equal one.
    EXPECT_EQ(Navigation().GetMesh(), before);
    EXPECT_TRUE(Navigation().SamplePosition(Vector3(0.0f), 0.1f, hit));
}

TEST_F(NavMeshAgentTest, WithoutAMeshQueriesFailAndAgentsWait) {
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(Navigation().SamplePosition(Vector3(0.0f), 10.0f, hit));
    EXPECT_FALSE(Navigation().CalculatePath(Vector3(0.0f), Vector3(1.0f), path));
    // Unlike the other two queries, Raycast returns true here: with no mesh the way counts as
    // blocked.
    EXPECT_TRUE(Navigation().Raycast(Vector3(0.0f), Vector3(1.0f), hit));

    ASSERT_TRUE(Bake());
    NavMeshAgent& agent = CreateAgent(Vector3(-6.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, -6.0f)));
    Step(10);
    Navigation().RemoveAllData();
    const Vector3 at = agent.GetTransform().GetPosition();
    Step(10);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Losing the mesh halfway leaves the object where it was, with no further movement.
    EXPECT_EQ(agent.GetTransform().GetPosition(), at);
}

TEST_F(NavMeshAgentTest, DestroyedAgentsAndSourcesLeaveTheWorld) {
    ASSERT_TRUE(Bake());
    NavMeshAgent& doomed = CreateAgent(Vector3(-6.0f, 0.0f, -6.0f));
    NavMeshAgent& survivor = CreateAgent(Vector3(6.0f, 0.0f, -6.0f));
    ASSERT_TRUE(doomed.SetDestination(Vector3(6.0f, 0.0f, 6.0f)));
    ASSERT_TRUE(survivor.SetDestination(Vector3(-6.0f, 0.0f, 6.0f)));
    _world.Destroy(doomed.GetSceneObject());
    _world.Destroy(_box);
    // Stepping before the bake lets the destroyed objects go first, so the box is no longer among
    // the sources.
    Step(2);
    ASSERT_TRUE(Bake());
    // An agent still registered after its destruction would be reached by the bake or by these
    // steps.
    Step(30);
    EXPECT_TRUE(survivor.IsOnNavMesh());
    NavMeshHit hit;
    EXPECT_TRUE(Navigation().SamplePosition(Vector3(0.0f), 0.1f, hit));   // the box went with its object
}

TEST_F(NavMeshAgentTest, ScenarioRunsTheSameTwice) {
    // Each run has a World of its own, so nothing can pass from the first to the second.
    auto run = [] {
        World world;
        SceneObject& level = world.CreateObject("Level");
        NavMeshGeometry& geometry = level.AddComponent<NavMeshSource>().GetGeometry();
        geometry.Append(Testing::FloorWithBox());
        // Builds through NavigationWorld directly; sources are enough and no NavMeshSurface is
        // needed.
        EXPECT_TRUE(world.System<NavigationWorld>().Build());
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 12; ++i) {
            SceneObject& object = world.CreateObject("Alien");
            // The twelve agents start in a row from x = -8 to 6.3.
            object.GetTransform().SetPosition(Vector3(-8.0f + 1.3f * static_cast<float>(i), 0.0f, -8.0f));
            agents.push_back(&object.AddComponent<NavMeshAgent>());
        }
        for (int frame = 0; frame < 240; ++frame) {
            const float angle = static_cast<float>(frame) * kFrameStep;
            for (NavMeshAgent* agent : agents) agent->SetDestination(Vector3(6.0f * std::sin(angle), 0.0f, 6.0f * std::cos(angle)));
            world.Step(kFrameStep);
        }
        std::vector<Vector3> positions;
        for (NavMeshAgent* agent : agents) positions.push_back(agent->GetTransform().GetPosition());
        return positions;
    };
    // Positions are compared exactly, since even a small difference would mean that the result
    // depends on something other than the calls made.
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace Engine
