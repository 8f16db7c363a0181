// The test ground's geometry without a window: the ground and obstacle blocks a level layout
// builds, what physics and the navigation bake make of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "game/shell/LevelBlock.h"
#include "game/shell/LevelLayout.h"
#include "tests/support/TempFolder.h"

namespace Infrastructure {
namespace {

using Engine::Vector3;

constexpr float kFixedStep = 0.02f;

// Builds levels from JSON written in the test itself. Load stores the document in the fixture's
// folder, points the asset root there and instantiates the layout; FaultOf takes the same route
// and hands back the error text.
class LevelBlocks : public ::testing::Test {
protected:
    // Documents name their blocks by template, so the templates must be registered before a layout
    // is instantiated.
    void SetUp() override { LevelBlock::RegisterTemplates(); }
    // The asset root is shared by the whole process and must not go on pointing at this fixture's
    // folder.
    void TearDown() override { Engine::AuthoredData::SetRoot("assets"); }

    std::vector<Engine::SceneObject*> Load(std::string_view document) {
        _folder.Write("levels/blocks.json", document);
        Engine::AuthoredData::SetRoot(_folder.Path());
        return LevelLayout::Load("levels/blocks.json").Instantiate(_world);
    }

    std::string FaultOf(std::string_view document) {
        try {
            Load(document);
        } catch (const Engine::AuthoringError& error) {
            return error.what();
        }
        // An accepted document gives an empty string, in which no expected message can be found,
        // so a fault that goes unreported fails the test too.
        return "";
    }

    // Declared before the world and therefore destroyed after it.
    Testing::TempFolder _folder;
    Engine::World _world;
};

TEST_F(LevelBlocks, SizeAndColourShapeTheMeshAndTheCollider) {
    // The third object has no parameters and so shows the default size and colour.
    const auto roots = Load(R"({"objects": [
        {"template": "Ground", "parameters": {"size": [30, 1, 20]}},
        {"template": "Obstacle", "position": [3, 0, 4], "parameters": {"size": [2, 3, 1], "color": "#ff0000"}},
        {"template": "Obstacle", "position": [-3, 0, 4]}
    ]})");
    _world.Step(kFixedStep);
    std::vector<Engine::DrawItem> items;
    _world.System<Engine::RenderSystem>().GatherDrawItems(items);
    // The ground alone yields two items. The checks below index by this order: ground, land, then
    // the obstacles as listed in the document.
    ASSERT_EQ(items.size(), 4u) << "the ground, the land beyond it and two obstacles";
    EXPECT_FALSE(items[0].castsShadow) << "the ground receives shadows";
    EXPECT_FALSE(items[1].castsShadow) << "nor does the land beyond it cast one";
    EXPECT_TRUE(items[2].castsShadow);
    EXPECT_EQ(items[2].color, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(items[3].color, LevelBlock::kObstacleColor);

    // The ground's top is its origin; an obstacle stands on its origin.
    auto& physics = _world.System<Engine::PhysicsWorld>();
    Engine::RaycastHit hit;
    // A ground of 30 × 20 around the origin reaches x = ±15 and z = ±10, so this ray comes down
    // near a corner.
    ASSERT_TRUE(physics.Raycast({10.0f, 5.0f, 9.0f}, Engine::Vectors::Down, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_EQ(&hit.collider->GetSceneObject(), roots[0]);
    ASSERT_TRUE(physics.Raycast({3.0f, 10.0f, 4.0f}, Engine::Vectors::Down, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    // The land beyond the ground is drawn but doesn't stop a ray: at x = 16 nothing is hit.
    EXPECT_FALSE(physics.Raycast({16.0f, 5.0f, 0.0f}, Engine::Vectors::Down, hit)) << "the ground ends at 15";
    ASSERT_TRUE(physics.Raycast({-3.0f, 10.0f, 4.0f}, Engine::Vectors::Down, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f) << "a unit crate without parameters";
}

TEST_F(LevelBlocks, WrongParametersStopTheLoad) {
    struct FaultCase {
        const char* parameters;
        const char* expected;
    };
    // The expected path counts from 0, so `size/1` is the second number, the height.
    constexpr FaultCase kCases[] = {
        {R"({"size": [1, 0, 1]})", "/objects/0/parameters/size/1: expected a number from 0.01 to 250, found 0"},
        {R"({"size": [1, 1]})", "/objects/0/parameters/size: expected an array of 3 elements"},
        {R"({"color": "red"})", "/objects/0/parameters/color: expected a colour"},
        {R"({"colour": "#ffffff"})", "/objects/0/parameters/colour: unknown field"},
    };
    for (auto [parameters, expected] : kCases) {
        const std::string fault =
            FaultOf(std::string(R"({"objects": [{"template": "Obstacle", "parameters": )") + parameters + "}]}");
        // Only part of the message is compared, so the text around it may change.
        EXPECT_NE(fault.find(expected), std::string::npos) << parameters << " gave: " << fault;
    }
}

TEST(TestGroundLevel, TheBakedMeshGoesRoundTheObstaclesAndNotThroughThem) {
    LevelBlock::RegisterTemplates();
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    Engine::World world;
    const LevelLayout layout = LevelLayout::Load("levels/test_ground.json");
    layout.Instantiate(world);
    // Put back before the first ASSERT, since a failed one returns at once and would leave the
    // root changed for later tests.
    Engine::AuthoredData::SetRoot("assets");
    auto& navigation = world.System<Engine::NavigationWorld>();
    // The bake comes after the layout is instantiated, so that the obstacles are there to be cut
    // out.
    ASSERT_TRUE(navigation.Build());

    Engine::NavMeshHit hit;
    EXPECT_TRUE(navigation.SamplePosition(layout.PlayerStart().position, 0.2f, hit)) << "the start is walkable";
    for (const auto& entry : layout.Entries()) {
        // Other entries, such as walkable ground, would not fit the check below.
        if (entry.templateName != "Obstacle") continue;
        // The small radius of 0.2 matters: a wide search from inside a crate could find the
        // walkable ground next to it.
        EXPECT_FALSE(navigation.SamplePosition(entry.placement.position, 0.2f, hit)) << entry.id << " is solid";
    }

    // From one side of the north crate to the other: a full path, longer than the straight line.
    const Vector3 crate = world.FindObjectByName("crate-north")->GetTransform().GetPosition();
    const Vector3 from = crate + Vector3(0.0f, 0.0f, -2.5f);
    const Vector3 to = crate + Vector3(0.0f, 0.0f, 2.5f);
    Engine::NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath(from, to, path));
    EXPECT_EQ(path.GetStatus(), Engine::NavMeshPathStatus::Complete);
    // The two points are 5 apart in a straight line through the crate, so the path has to be
    // longer than 5.5.
    EXPECT_GT(path.GetLength(), Engine::Distance(from, to) + 0.5f);
}

} // namespace
} // namespace Infrastructure
