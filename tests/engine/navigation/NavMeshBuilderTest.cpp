/*
 * Bakes navigation meshes from small hand-made levels and probes them with SamplePosition: where a
 * nearby walkable point turns up shows how the bake treated floors, walls, slopes and roofs. Two
 * tests build valid geometry and check positions; the third passes broken arrays or settings and
 * expects a null mesh plus one log line with the reason. Geometry goes in as a NavMeshGeometry or
 * as spans over arrays the test owns.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Rotation.h"
#include "tests/engine/navigation/NavigationTestLevels.h"

namespace Engine {
namespace {

using Testing::FloorWithBox;

TEST(NavMeshBuilder, BakesFloorAroundObstacleKeepingAgentRadiusFromEdges) {
    std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(FloorWithBox());
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->GetPolygonCount(), 0);

    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition(Vector3(5.0f, 0.0f, 5.0f), 0.1f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 1e-3f);   // on the ground, not a voxel above it

    // The floor's edge and the box's walls are kept an agent radius away.
    ASSERT_TRUE(mesh->SamplePosition(Vector3(10.0f, 0.0f, 5.0f), 1.0f, hit));
    // kFloorEdge is 10 - 0.4 - 0.1 = 9.5, so 9.35 to 9.65 passes. The query lies on the rim
    // itself, half a metre out, well within the 1 m reach.
    EXPECT_NEAR(hit.position.x, Testing::kFloorEdge, Testing::kEdgeTolerance);
    ASSERT_TRUE(mesh->SamplePosition(Vector3(2.0f, 0.0f, 0.0f), 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.position.x, Testing::kBoxWall, Testing::kEdgeTolerance);

    // The box is solid: no floor inside it, and its top is walkable.
    EXPECT_FALSE(mesh->SamplePosition(Vector3(0.0f, 0.0f, 0.0f), 1.0f, hit));
    // This probe is 0.5 m above the roof at y = 2. From the origin the roof is 2 m away and the
    // nearest floor about 2.5 m, so the same reach finds nothing there.
    ASSERT_TRUE(mesh->SamplePosition(Vector3(0.5f, 2.5f, 0.5f), 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 2.0f, 1e-3f);
}

TEST(NavMeshBuilder, WalkableSlopeFollowsMaxSlope) {
    struct SlopeCase { float degrees; bool walkable; };
    // The rows pin the default slope limit between 40 and 50 degrees.
    constexpr SlopeCase kCases[] = {{20.0f, true}, {40.0f, true}, {50.0f, false}, {70.0f, false}};
    for (auto [degrees, walkable] : kCases) {
        NavMeshGeometry geometry;
        geometry.AddGround(Vector3(0.0f), Vector2(20.0f, 20.0f));
        // A thin plank pitched about X; it rises away from the floor so its middle stands clear.
        geometry.AddBox(Vector3(0.0f, 4.0f, 0.0f), Vector3(6.0f, 0.1f, 6.0f), Euler(degrees, 0.0f, 0.0f));
        std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(geometry);
        // The floor alone is walkable, so even a plank that is too steep leaves a mesh.
        ASSERT_NE(mesh, nullptr) << degrees;
        NavMeshHit hit;
        // The plank's centre is 4 m up; the floor is farther from it than the search reaches.
        const bool found = mesh->SamplePosition(Vector3(0.0f, 4.0f, 0.0f), 1.0f, hit);
        EXPECT_EQ(found, walkable) << degrees;
    }
}

TEST(NavMeshBuilder, RefusesBadInputWithOneLogLine) {
    NavMeshGeometry floor = FloorWithBox();
    std::vector<Vector3> vertices(floor.Vertices().begin(), floor.Vertices().end());
    std::vector<int> indices(floor.Indices().begin(), floor.Indices().end());
    std::vector<int> oneShort(indices.begin(), indices.end() - 1);
    std::vector<int> outOfRange = indices;
    // Valid indices end at size - 1, so the vertex count itself is the smallest index out of
    // range.
    outOfRange.back() = static_cast<int>(vertices.size());
    NavMeshGeometry wallOnly;
    wallOnly.AddBox(Vector3(0.0f, 5.0f, 0.0f), Vector3(0.1f, 10.0f, 10.0f));
    NavMeshBuildSettings noCells;
    noCells.cellSize = 0.0f;
    NavMeshBuildSettings flatAgent;
    flatAgent.agentHeight = 0.1f;

    // The spans own nothing: the vectors and wallOnly must outlive the table.
    struct BadCase {
        const char* name;
        std::span<const Vector3> vertices;
        std::span<const int> indices;
        NavMeshBuildSettings settings;
        const char* reason;
    };
    const BadCase cases[] = {
        {"empty", {}, {}, {}, "no triangles"},
        {"index count", vertices, oneShort, {}, "not a multiple of 3"},
        {"index range", vertices, outOfRange, {}, "points at vertex"},
        {"cell size", vertices, indices, noCells, "cell size"},
        {"agent height", vertices, indices, flatAgent, "agent height"},
        {"nothing walkable", wallOnly.Vertices(), wallOnly.Indices(), {}, "no walkable surface"},
    };
    for (const BadCase& bad : cases) {
        // A new capture for each case keeps earlier refusals out of the count of one.
        ScopedLogCapture log;
        EXPECT_EQ(NavMeshBuilder::Build(bad.vertices, bad.indices, {}, bad.settings), nullptr) << bad.name;
        EXPECT_EQ(log.Count("[Navigation] Cannot bake"), 1) << bad.name;
        EXPECT_TRUE(log.Contains(bad.reason)) << bad.name;
    }
}

} // namespace
} // namespace Engine
