/*
 * Runs one table of generated shapes through checks on vertex and index counts, bounds, normals
 * and triangle winding. MeshCases builds the meshes afresh on each call, so the tests share no
 * state, and a shape added to the table is picked up by the three tests that loop over it.
 */
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

struct MeshCase {
    const char* name;
    Mesh mesh;
    std::size_t vertices;
    std::size_t indices;
    Vector3 min;
    Vector3 max;
    // False for the plane and disc, whose normals stand at right angles to the line from the
    // centre, and for the torus, whose inner wall faces the centre.
    bool convex;   // every normal points away from the centre
};

std::vector<MeshCase> MeshCases() {
    // Counts follow from the grid. A sphere of 24 segments and 16 rings has 25 * 17 = 425
    // vertices, as the seam column is doubled. Its pole bands need one triangle per segment, not
    // two, so it has 24 * 16 * 2 - 2 * 24 = 720 triangles, or 2160 indices.
    return {
        {"box", MeshFactory::Box({2.0f, 3.0f, 4.0f}), 24, 36, {-1.0f, -1.5f, -2.0f}, {1.0f, 1.5f, 2.0f}, true},
        {"sphere", MeshFactory::Sphere(0.5f, 24, 16), 425, 2160, Vector3(-0.5f), Vector3(0.5f), true},
        {"capsule", MeshFactory::Capsule(0.5f, 2.0f, 24, 8), 450, 2304, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        {"capsule without a straight part", MeshFactory::Capsule(0.5f, 1.0f, 24, 8), 425, 2160, Vector3(-0.5f),
         Vector3(0.5f), true},
        {"cylinder", MeshFactory::Cylinder(0.5f, 2.0f, 24), 102, 288, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        {"cone", MeshFactory::Cone(0.5f, 1.0f, 24), 75, 144, Vector3(-0.5f), Vector3(0.5f), true},
        {"plane", MeshFactory::Plane({4.0f, 2.0f}, 3), 16, 54, {-2.0f, 0.0f, -1.0f}, {2.0f, 0.0f, 1.0f}, false},
        {"disc", MeshFactory::Disc(0.5f, 32), 34, 96, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, false},
        {"torus", MeshFactory::Torus(0.5f, 0.1f, 32, 12), 429, 2304, {-0.6f, -0.1f, -0.6f}, {0.6f, 0.1f, 0.6f}, false},
    };
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << what << " axis " << axis;
}

TEST(MeshFactory, ShapesHaveTheExpectedSizeAndBounds) {
    for (const MeshCase& testCase : MeshCases()) {
        EXPECT_EQ(testCase.mesh.vertices.size(), testCase.vertices) << testCase.name;
        EXPECT_EQ(testCase.mesh.indices.size(), testCase.indices) << testCase.name;
        const MeshBounds bounds = testCase.mesh.Bounds();
        ExpectNear(bounds.min, testCase.min, std::string(testCase.name) + " min");
        ExpectNear(bounds.max, testCase.max, std::string(testCase.name) + " max");
    }
}

TEST(MeshFactory, NormalsAreUnitAndPointOutOfConvexShapes) {
    for (const MeshCase& testCase : MeshCases()) {
        const Vector3 center = testCase.mesh.Bounds().Center();
        for (const MeshVertex& vertex : testCase.mesh.vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << testCase.name;
            if (testCase.convex) {
                ASSERT_GT(glm::dot(vertex.normal, vertex.position - center), 0.0f) << testCase.name;
            }
        }
    }
}

// Back faces are culled, so a triangle wound the wrong way is a hole in the shape.
TEST(MeshFactory, TrianglesAreWoundClockwiseSeenFromTheirFront) {
    for (const MeshCase& testCase : MeshCases()) {
        const Mesh& mesh = testCase.mesh;
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << testCase.name;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const std::uint32_t a = mesh.indices[first];
            const std::uint32_t b = mesh.indices[first + 1];
            const std::uint32_t c = mesh.indices[first + 2];
            // Checked before the indices are used to read vertices, so a bad index fails the test
            // instead of reading out of bounds.
            ASSERT_LT(std::max({a, b, c}), mesh.vertices.size()) << testCase.name;
            const Vector3 pa = mesh.vertices[a].position;
            // With x right, y up and z forward, the corners (0,0,0), (0,1,0), (1,0,0) run
            // clockwise for a viewer on the negative z side, and this product is (0,0,-1),
            // pointing at that viewer. A positive dot product with the summed normals therefore
            // means clockwise from the front.
            const Vector3 face = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
            ASSERT_GT(glm::length(face), 0.0f) << testCase.name << " has a flat triangle at " << first;
            const Vector3 normals = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
            ASSERT_GT(glm::dot(face, normals), 0.0f) << testCase.name << " triangle " << first / 3;
        }
    }
}

TEST(MeshFactory, TooFewSegmentsStillMakeAClosedShape) {
    const Mesh sphere = MeshFactory::Sphere(1.0f, 0, 0);
    EXPECT_EQ(sphere.vertices.size(), 3u * 4u);   // clamped to three segments and two rings
    // Both bands touch a pole, so each has 3 triangles: 6 in all, or 18 indices.
    EXPECT_EQ(sphere.indices.size(), 3u * 2u * 3u);
}

} // namespace
} // namespace Engine
