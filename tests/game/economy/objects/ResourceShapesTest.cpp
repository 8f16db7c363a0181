/*
 * Measures the meshes that resources are drawn and collided with, and the tint an outline lays
 * over renderers. The shape tests run in ResourceScene, which loads the data of the three kinds
 * first; each test takes mesh names from that data, looks them up in ResourceShapes and checks
 * bounds, normals, colour or point count. One test goes through the world's ResourceMeshes
 * instead, which turns a name into a mesh id. The outline test builds a bare world of its own and
 * reads the result back from the renderers' emission.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/objects/Outline.h"
#include "game/economy/objects/ResourceMeshes.h"
#include "game/economy/objects/ResourceShapes.h"
#include "tests/game/economy/objects/ResourceScene.h"

namespace ResourceTesting {
namespace {

using Engine::Mesh;
using Engine::MeshBounds;
using Engine::Vector3;
using Gameplay::Resources::Outline;
using Gameplay::Resources::OutlineMode;
using Gameplay::Resources::ResourceMeshes;
using Gameplay::Resources::ResourceShape;
using Gameplay::Resources::ResourceShapes;

using ResourceShapesTest = ResourceScene;

// Faces whose winding disagrees with their vertices' normals render inside out.
int InsideOutTriangles(const Mesh& mesh) {
    int wrong = 0;
    // Testing i + 2 against the size keeps all three reads inside the index list, and an empty
    // list gives no pass at all.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product points to the side from which a, b, c run counterclockwise. A triangle
        // without area has a zero cross product, so the <= counts it as wrong too.
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
    }
    return wrong;
}

TEST_F(ResourceShapesTest, EveryKindsMeshesExistStandOnTheirOriginAndFaceOutwards) {
    for (const ResourceData* data : {&money, &meat, &alien}) {
        for (const std::string& name : {data->ResourceMesh(), data->ColliderMesh()}) {
            SCOPED_TRACE(name);
            const ResourceShape* shape = ResourceShapes::Find(name);
            // Stops the whole test on a missing shape, because the lines below dereference it.
            ASSERT_NE(shape, nullptr);
            ASSERT_FALSE(shape->mesh.indices.empty());
            EXPECT_EQ(InsideOutTriangles(shape->mesh), 0);
            for (const auto& vertex : shape->mesh.vertices) {
                ASSERT_NEAR(Engine::Magnitude(vertex.normal), 1.0f, 1e-3f);
            }
            const MeshBounds bounds = shape->mesh.Bounds();
            EXPECT_NEAR(bounds.min.y, 0.0f, 1e-5f) << "its base at the origin, so stacks sit on each other";
            EXPECT_NEAR(bounds.Center().x, 0.0f, 1e-5f);
            EXPECT_NEAR(bounds.Center().z, 0.0f, 1e-5f);
            const Vector3 size = bounds.max - bounds.min;
            EXPECT_GT(std::max({size.x, size.y, size.z}), 0.2f) << "big enough to read on a phone";
            EXPECT_LT(std::max({size.x, size.y, size.z}), 0.8f) << "small enough to stack";
            EXPECT_GE(shape->points.size(), 8u);
            // Allows at most as many points as vertices: with 24 vertices, 24 points pass and 25
            // fail.
            EXPECT_LT(shape->points.size(), shape->mesh.vertices.size() + 1);
        }
    }
}

TEST_F(ResourceShapesTest, EachHullWrapsItsKindsShapeAndStaysLow) {
    for (const ResourceData* data : {&money, &meat, &alien}) {
        SCOPED_TRACE(data->Name());
        const ResourceShape& look = *ResourceShapes::Find(data->ResourceMesh());
        const ResourceShape& hull = *ResourceShapes::Find(data->ColliderMesh());
        const MeshBounds lookBounds = look.mesh.Bounds();
        const MeshBounds hullBounds = hull.mesh.Bounds();
        // Across, the hull covers the shape to within a few millimetres; the alien's feelers may stick out above.
        EXPECT_NEAR(hullBounds.max.x - hullBounds.min.x, lookBounds.max.x - lookBounds.min.x, 0.02f);
        EXPECT_NEAR(hullBounds.max.z - hullBounds.min.z, lookBounds.max.z - lookBounds.min.z, 0.02f);
        EXPECT_LE(hullBounds.max.y, lookBounds.max.y + 1e-5f);
        // Works as a share of the height only because the bases lie at y = 0. For a shape 0.4
        // high, the hull's top must lie above 0.2 and, by the check before, no higher than 0.4.
        EXPECT_GT(hullBounds.max.y, 0.5f * lookBounds.max.y);
        EXPECT_LE(hull.points.size(), 64u) << "a convex hull's cost grows with its points";
    }
}

TEST_F(ResourceShapesTest, KindsReadApartAtAGlance) {
    const ResourceShape& coins = *ResourceShapes::Find(money.ResourceMesh());
    const ResourceShape& lump = *ResourceShapes::Find(meat.ResourceMesh());
    const ResourceShape& body = *ResourceShapes::Find(alien.ResourceMesh());
    // Sums the differences of the three colour channels and ignores alpha. (1, 0.8, 0) against
    // (0.8, 0.2, 0.2) gives 0.2 + 0.6 + 0.2 = 1.0, well past the 0.5 asked for.
    const auto distance = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_GT(distance(coins.color, lump.color), 0.5f);
    EXPECT_GT(distance(coins.color, body.color), 0.5f);
    EXPECT_GT(distance(lump.color, body.color), 0.5f);
    // Height over the wider horizontal side, so turning a shape by 90 degrees about y changes
    // nothing. A pile 0.2 high and 0.5 wide gives 0.4.
    const auto flatness = [](const Mesh& mesh) {
        const MeshBounds bounds = mesh.Bounds();
        return (bounds.max.y - bounds.min.y) / std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z);
    };
    EXPECT_LT(flatness(coins.mesh), 0.5f) << "a low pile of coins";
    EXPECT_GT(flatness(lump.mesh), 0.5f) << "a round lump";
}

TEST_F(ResourceShapesTest, AMeshNameNoShapeHasDrawsNothingAndIsReportedOnce) {
    // The capture has to be in place before the first lookup, or the single report would be
    // missed. Two Get calls and one Shape call on the same unknown name must leave one message
    // between them.
    Engine::ScopedLogCapture log;
    auto& meshes = world.System<ResourceMeshes>();
    EXPECT_EQ(meshes.Get("gold_bar"), Engine::kNoMesh);
    EXPECT_EQ(meshes.Get("gold_bar"), Engine::kNoMesh);
    EXPECT_EQ(meshes.Shape("gold_bar"), nullptr);
    EXPECT_EQ(log.Count("Check Resource Mesh gold_bar"), 1);
    EXPECT_TRUE(Near(meshes.SizeOf(Engine::kNoMesh), Vector3(0.0f)));
    const Engine::MeshId coins = meshes.Get(ResourceShapes::kCoinStack);
    EXPECT_EQ(meshes.Get(ResourceShapes::kCoinStack), coins) << "each shape is handed to the world once";
}

TEST(Outline, TintsTheRenderersBelowItByWidthAndColourUntilRemoved) {
    Engine::World world;
    Engine::SceneObject& root = world.CreateObject("Resource");
    auto& own = root.AddComponent<Engine::MeshRenderer>();
    auto& model = world.CreateObject("Model", &root.GetTransform()).AddComponent<Engine::MeshRenderer>();
    struct Case {
        float width;
        Engine::Color color;
        Engine::Color tint;
    };
    // The first two rows rise by 0.05 of the colour per unit of width: 2 gives 0.1 and 10 gives
    // 0.5 of each channel. Width 40 at half alpha ends at 0.5 instead of 2, and a negative width
    // gives black. The tint's alpha is not compared.
    const Case kCases[] = {
        {2.0f, Engine::Color::White, {0.1f, 0.1f, 0.1f, 1.0f}},
        {10.0f, {1.0f, 0.5f, 0.0f, 1.0f}, {0.5f, 0.25f, 0.0f, 1.0f}},
        {40.0f, {0.0f, 1.0f, 0.0f, 0.5f}, {0.0f, 0.5f, 0.0f, 1.0f}},
        {-3.0f, Engine::Color::White, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    auto& outline = root.AddComponent<Outline>();
    for (const Case& test : kCases) {
        outline.Set(OutlineMode::VisibleOnly, test.width, test.color);
        for (const Engine::MeshRenderer* renderer : {&own, &model}) {
            const Engine::Color emission = renderer->GetEmission();
            EXPECT_NEAR(emission.r, test.tint.r, 1e-5f) << test.width;
            EXPECT_NEAR(emission.g, test.tint.g, 1e-5f) << test.width;
            EXPECT_NEAR(emission.b, test.tint.b, 1e-5f) << test.width;
        }
    }
    // The last case left the colour channels at zero, so a visible tint is set again; otherwise
    // the checks below could hardly tell that removal had undone anything.
    outline.Set(OutlineMode::VisibleOnly, 2.0f, Engine::Color::White);
    world.Destroy(outline);
    // The frame lets the removal take effect before the emissions are read.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(own.GetEmission(), Engine::Color::Clear);
    EXPECT_EQ(model.GetEmission(), Engine::Color::Clear);
}

} // namespace
} // namespace ResourceTesting
