/*
 * Builds rope leashes from template settings and checks what Init makes of them: the two-point
 * path, the collision filter, the pinned ends and the stretching scale. Each test fills in the
 * settings, builds the leash, places the two end transforms and calls Init before it reads the
 * rope. The world owns the leash and both ends, so a scene has to outlive every reference taken
 * from it.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "game/pets/spawn/RopeLeash.h"
#include "game/pets/spawn/RopeLeashTemplate.h"

using Engine::RopeFilter;
using Engine::Vector3;
using Gameplay::Characters::RopeLeash;
using Gameplay::Characters::RopeLeashTemplate;

namespace {

struct LeashScene {
    Engine::World world;
    // Both ends are created through the world while the members are initialised, so the world has
    // to stay declared above them.
    Engine::Transform& start = world.CreateObject("Start").GetTransform();
    Engine::Transform& end = world.CreateObject("End").GetTransform();

    // Init is left to the test, so the ends can be placed and the leash inspected in the order
    // each case needs.
    RopeLeash& Make(const RopeLeashTemplate::Settings& settings) {
        return *RopeLeashTemplate::Build(world, settings).GetComponent<RopeLeash>();
    }
};

} // namespace

TEST(RopeLeash, InitBuildsAFreshTwoPointPathBetweenTheEndsFromTheTemplatesBlueprint) {
    LeashScene scene;
    scene.start.SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    scene.end.SetPosition(Vector3(2.0f, 0.4f, 1.0f));
    RopeLeashTemplate::Settings settings;
    settings.blueprint.thickness = 0.04f;
    settings.blueprint.resolution = 6.0f;
    settings.blueprint.pooledParticles = 40;
    settings.blueprint.AddGroup("authored group");   // the template's path and groups are not taken
    settings.category = 3;
    settings.stretchingScale = 0.9f;
    RopeLeash& leash = scene.Make(settings);
    // The path takes the positions the ends have at this moment, so they are set beforehand.
    leash.Init(scene.start, scene.end);

    const Engine::RopeBlueprint& built = leash.GetRope()->Blueprint();
    EXPECT_FLOAT_EQ(built.thickness, 0.04f);
    EXPECT_FLOAT_EQ(built.resolution, 6.0f);
    EXPECT_EQ(built.pooledParticles, 40);
    // An exact match, so the authored group must be gone and not just joined by the two new ones.
    ASSERT_EQ(built.groups, (std::vector<std::string>{"start_point", "end_point"}));
    ASSERT_EQ(built.path.size(), 2u);
    // Start minus end is (-2, 0.6, -1), and 0.15 of it is (-0.3, 0.09, -0.15). Both control points
    // share this out tangent and use its negative as the in tangent.
    const Vector3 tangent = (Vector3(0.0f, 1.0f, 0.0f) - Vector3(2.0f, 0.4f, 1.0f)) * 0.15f;
    const std::string names[] = {"start_point", "end_point"};
    const Vector3 positions[] = {scene.start.GetPosition(), scene.end.GetPosition()};
    for (size_t i = 0; i < 2; ++i) {
        const Engine::RopeControlPoint& point = built.path[i];
        EXPECT_EQ(point.name, names[i]);
        EXPECT_LT(Engine::Distance(point.position, positions[i]), 1e-6f);
        EXPECT_LT(Engine::Distance(point.inTangent, -tangent), 1e-6f);
        EXPECT_LT(Engine::Distance(point.outTangent, tangent), 1e-6f);
        EXPECT_EQ(point.normal, Engine::Vectors::Up);
        EXPECT_FLOAT_EQ(point.mass, 1.0f);
        EXPECT_FLOAT_EQ(point.rotationalMass, 1.0f);
        EXPECT_FLOAT_EQ(point.thickness, 1.0f);
        EXPECT_EQ(point.color, Engine::Color::White);
        // The setting is a bit index and the filter stores the bit itself, so category 3 becomes
        // 8.
        EXPECT_EQ(RopeFilter::Category(point.filter), 1u << 3);
        EXPECT_EQ(RopeFilter::Mask(point.filter), RopeFilter::kCollideWithEverything);
    }
    EXPECT_FLOAT_EQ(leash.DefaultStretching(), 0.9f);

    // Each end is pinned to its transform and follows it.
    const auto attachments = leash.GetSceneObject().GetComponents<Engine::RopeAttachment>();
    // Fatal because the lines below index into the list, which must hold the start before the end.
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_EQ(attachments[0]->GroupName(), "start_point");
    EXPECT_EQ(attachments[0]->Target(), &scene.start);
    EXPECT_EQ(attachments[1]->GroupName(), "end_point");
    EXPECT_EQ(attachments[1]->Target(), &scene.end);
    // Moved only after Init, so the rope's last particle can match it only by following the
    // transform.
    scene.end.SetPosition(Vector3(3.0f, 0.4f, 1.0f));
    scene.world.Step(1.0f / 60.0f);
    EXPECT_LT(Engine::Distance(leash.GetRope()->Positions().back(), scene.end.GetPosition()), 1e-4f);
}

TEST(RopeLeash, WithoutCollisionTheFilterCollidesWithNothing) {
    LeashScene scene;
    scene.end.SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    RopeLeashTemplate::Settings settings;
    settings.hasCollision = false;
    settings.category = 0;
    RopeLeash& leash = scene.Make(settings);
    leash.Init(scene.start, scene.end);
    const std::uint32_t filter = leash.GetRope()->Blueprint().path.front().filter;
    // Switching collision off clears the mask alone. The category is still written, and index 0
    // gives bit 1.
    EXPECT_EQ(RopeFilter::Mask(filter), 0u);
    EXPECT_EQ(RopeFilter::Category(filter), 1u);
    EXPECT_FALSE(leash.GetRope()->CollidesWithGround());
}

TEST(RopeLeash, ZeroStretchingIsFivePercentAndReleasingRestoresTheScaleAfterInit) {
    LeashScene scene;
    scene.end.SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    RopeLeashTemplate::Settings settings;
    settings.stretchingScale = 1.2f;
    RopeLeash& leash = scene.Make(settings);
    leash.Init(scene.start, scene.end);
    leash.SetZeroStretching(true);
    EXPECT_FLOAT_EQ(leash.GetRope()->GetStretchingScale(), 0.05f);
    // The repeat comes while the rope is already at 0.05. If each call saved the current scale for
    // later, the release would restore 0.05 instead of 1.2.
    leash.SetZeroStretching(true);
    leash.SetZeroStretching(false);
    EXPECT_FLOAT_EQ(leash.GetRope()->GetStretchingScale(), 1.2f) << "not the stiff value seen last";
}
