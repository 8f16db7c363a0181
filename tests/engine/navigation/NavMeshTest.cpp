/*
 * Checks the queries of a baked mesh on one level, a 20 m floor with a box in its middle. The
 * walkable floor ends about 9.5 m from the centre outside and 2.5 m from it at the box, and most
 * expected points follow from those two numbers. Queries write their answer into a caller-owned
 * NavMeshHit or NavMeshPath, so several tests reuse one object to show that a later call replaces
 * what an earlier one left.
 */
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include "tests/engine/navigation/NavigationTestLevels.h"

namespace Engine {
namespace {

using Testing::InsideBox;
using Testing::kBoxWall;
using Testing::kEdgeTolerance;
using Testing::kFloorEdge;

// GoogleTest constructs the fixture anew for each test, so each one bakes and owns its mesh.
class NavMeshTest : public ::testing::Test {
protected:
    std::unique_ptr<NavMesh> _mesh = Testing::Bake(Testing::FloorWithBox());
};

TEST_F(NavMeshTest, SamplePositionFindsNearestPointWithinDistance) {
    struct SampleCase { const char* name; Vector3 point; float maxDistance; bool found; Vector3 expected; };
    // From x = 12 the walkable edge at 9.5 is 2.5 m away: a reach of 10 finds it, a reach of 2
    // does not. A negative reach finds nothing, even for a point lying on the floor.
    const SampleCase cases[] = {
        {"on the floor", {3.0f, 0.0f, 4.0f}, 0.5f, true, {3.0f, 0.0f, 4.0f}},
        {"above the floor", {3.0f, 1.0f, 4.0f}, 1.5f, true, {3.0f, 0.0f, 4.0f}},
        {"too high above it", {3.0f, 1.0f, 4.0f}, 0.5f, false, {}},
        {"beside the floor", {12.0f, 0.0f, 4.0f}, 10.0f, true, {kFloorEdge, 0.0f, 4.0f}},
        {"beside it, out of reach", {12.0f, 0.0f, 4.0f}, 2.0f, false, {}},
        {"far away", {40.0f, 0.0f, 0.0f}, 10.0f, false, {}},
        {"negative distance", {3.0f, 0.0f, 4.0f}, -1.0f, false, {}},
    };
    for (const SampleCase& sample : cases) {
        NavMeshHit hit;
        EXPECT_EQ(_mesh->SamplePosition(sample.point, sample.maxDistance, hit), sample.found) << sample.name;
        EXPECT_EQ(hit.hit, sample.found) << sample.name;
        // A miss has no expected point; the table holds just a placeholder there.
        if (!sample.found) continue;
        EXPECT_NEAR(Distance(hit.position, sample.expected), 0.0f, kEdgeTolerance) << sample.name;
        // Much tighter than the edge tolerance, since the distance must match the returned
        // position however the voxels rounded the edge.
        EXPECT_NEAR(hit.distance, Distance(sample.point, hit.position), 1e-4f) << sample.name;
        EXPECT_LE(hit.distance, sample.maxDistance) << sample.name;
    }
}

TEST_F(NavMeshTest, PathGoesRoundTheObstacle) {
    const Vector3 from(0.0f, 0.0f, -6.0f);
    const Vector3 to(0.0f, 0.0f, 6.0f);
    NavMeshPath path;
    ASSERT_TRUE(_mesh->CalculatePath(from, to, path));
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::Complete);
    // Start, end and at least one turn; two corners would mean a straight line through the box.
    ASSERT_GE(path.GetCornerCount(), 3);
    EXPECT_EQ(path.GetCorners().front(), from);
    EXPECT_EQ(path.GetCorners().back(), to);
    for (Vector3 corner : path.GetCorners()) EXPECT_FALSE(InsideBox(corner)) << corner.x << ", " << corner.z;
    // Round one side: two turns at the box's corners, a little more than the straight 12 m.
    EXPECT_GT(path.GetLength(), 12.5f);
    // The shortest way turns near (2.5, -2.5) and (2.5, 2.5): about 4.3 + 5 + 4.3 = 13.6 m.
    EXPECT_LT(path.GetLength(), 14.0f);
}

TEST_F(NavMeshTest, PathToAPointInsideTheObstacleIsPartialAndEndsBesideIt) {
    const Vector3 target = Testing::kBoxCenter - Vector3(0.0f, 1.0f, 0.0f);
    NavMeshPath path;
    // A partial path still returns true, so callers must read the status to learn that the target
    // was not reached.
    ASSERT_TRUE(_mesh->CalculatePath(Vector3(0.0f, 0.0f, -8.0f), target, path));
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::Partial);
    const Vector3 end = path.GetCorners().back();
    // InsideBox ignores height, so this also rules out a path that ends on the roof above the
    // target.
    EXPECT_FALSE(InsideBox(end));
    // The target is the origin at floor level. The middle of a side is 2.5 m from it and passes
    // the 2.65 limit; a corner of the walkable edge, about 3.5 m away, would not.
    EXPECT_LT(Distance(end, target), kBoxWall + kEdgeTolerance);
}

TEST_F(NavMeshTest, PathWithAnEndOffTheMeshIsInvalidAndClearsTheOldOne) {
    NavMeshPath path;
    ASSERT_TRUE(_mesh->CalculatePath(Vector3(-5.0f, 0.0f, -5.0f), Vector3(5.0f, 0.0f, 5.0f), path));
    // Without corners here, the zero count after the failed call would prove nothing.
    ASSERT_GT(path.GetCornerCount(), 0);

    EXPECT_FALSE(_mesh->CalculatePath(Vector3(-5.0f, 0.0f, -5.0f), Vector3(40.0f, 0.0f, 0.0f), path));
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::Invalid);
    EXPECT_EQ(path.GetCornerCount(), 0);
    EXPECT_FALSE(_mesh->CalculatePath(Vector3(0.0f, 30.0f, 0.0f), Vector3(5.0f, 0.0f, 5.0f), path));
}

TEST_F(NavMeshTest, RaycastHitsTheObstacleAndPassesBesideIt) {
    NavMeshHit hit;
    // True means blocked. The ray starts at z = -6 and stops near -2.5, so the distance is about
    // 3.5.
    EXPECT_TRUE(_mesh->Raycast(Vector3(0.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, 6.0f), hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -kBoxWall, kEdgeTolerance);
    EXPECT_NEAR(hit.distance, Distance(Vector3(0.0f, 0.0f, -6.0f), hit.position), 1e-3f);
    EXPECT_LT(hit.normal.z, -0.9f);   // the wall faces the ray

    const Vector3 beside(4.0f, 0.0f, 6.0f);
    // The lane at x = 4 lies between the box's edge at 2.5 and the floor's at 9.5. The reused hit
    // must lose its old result and report the ray's end exactly.
    EXPECT_FALSE(_mesh->Raycast(Vector3(4.0f, 0.0f, -6.0f), beside, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.position, beside);

    // The floor's edge stops a ray as a wall does.
    EXPECT_TRUE(_mesh->Raycast(Vector3(5.0f, 0.0f, 5.0f), Vector3(15.0f, 0.0f, 5.0f), hit));
    EXPECT_NEAR(hit.position.x, kFloorEdge, kEdgeTolerance);
    // From off the mesh nothing is clear.
    EXPECT_TRUE(_mesh->Raycast(Vector3(40.0f, 0.0f, 0.0f), Vector3(5.0f, 0.0f, 5.0f), hit));
}

TEST_F(NavMeshTest, MoveAlongSurfaceStopsAtEdgesAndSlidesAlongThem) {
    struct MoveCase { const char* name; Vector3 from; Vector3 to; Vector3 expected; };
    // In the slanting row the wall stops z at -2.5 while x still reaches 1, so the blocked part of
    // the move is lost and the rest kept. A start off the mesh comes back unchanged.
    const MoveCase cases[] = {
        {"open floor", {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}},
        {"into the box", {0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -kBoxWall}},
        {"slanting into the box slides", {0.0f, 0.0f, -4.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -kBoxWall}},
        {"over the floor's edge", {5.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f}, {kFloorEdge, 0.0f, 0.0f}},
        {"from off the mesh", {40.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f}},
    };
    for (const MoveCase& move : cases) {
        const Vector3 reached = _mesh->MoveAlongSurface(move.from, move.to);
        EXPECT_NEAR(Distance(reached, move.expected), 0.0f, kEdgeTolerance)
            << move.name << ": " << reached.x << ", " << reached.y << ", " << reached.z;
    }
}

} // namespace
} // namespace Engine
