/*
 * Simulates a leash between two objects in a world stepped 60 times per second, then inspects the
 * particle positions and the draw items made from them. LeashScene wires up the parts: a blueprint
 * names two particle groups, and an attachment ties each group to the transform of an object.
 * Tests then move or destroy an object, or change the stretching scale, and step the world to see
 * how the rope answers.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeSystem.h"
#include "engine/render/RenderSystem.h"

using namespace Engine;

namespace {

// A leash as the game builds one: two control points with tangents of 0.15 of the span, two groups.
RopeBlueprint Leash(Vector3 start, Vector3 end, bool collides) {
    RopeBlueprint blueprint;
    blueprint.resolution = 4.0f;
    blueprint.pooledParticles = 64;
    blueprint.AddGroup("start_point");
    blueprint.AddGroup("end_point");
    const Vector3 t = (start - end) * 0.15f;
    const std::uint32_t filter = RopeFilter::Make(3, collides ? RopeFilter::kCollideWithEverything : 0u);
    blueprint.AddControlPoint({start, -t, t, Vectors::Up, 1, 1, 1, Color::White, "start_point", filter});
    blueprint.AddControlPoint({end, -t, t, Vectors::Up, 1, 1, 1, Color::White, "end_point", filter});
    return blueprint;
}

struct LeashScene {
    // Declared first because members are initialised in order: the references below are bound to
    // what this world creates.
    World world;
    SceneObject& player = world.CreateObject("Player");
    SceneObject& pet = world.CreateObject("Pet");
    SceneObject& leash = world.CreateObject("Leash");
    Rope& rope = leash.AddComponent<Rope>();

    explicit LeashScene(bool collides = true, Vector3 start = {0, 1, 0}, Vector3 end = {3, 1, 0}) {
        player.GetTransform().SetPosition(start);
        pet.GetTransform().SetPosition(end);
        // The rope is laid between the same points as the transforms, and its groups exist before
        // the attachments name them.
        rope.SetBlueprint(Leash(start, end, collides));
        leash.AddComponent<RopeAttachment>().Set(rope, "start_point", player.GetTransform());
        leash.AddComponent<RopeAttachment>().Set(rope, "end_point", pet.GetTransform());
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) world.Step(1.0f / 60.0f);
    }
    Vector3 Middle() const { return rope.Positions()[rope.Positions().size() / 2]; }
};

} // namespace

TEST(Rope, FilterPutsTheMaskHighAndTheCategoryLow) {
    // The mask 0xFFFF fills the upper 16 bits, and category 3 sets bit 3, which is 8, in the lower
    // ones.
    EXPECT_EQ(RopeFilter::Make(3, RopeFilter::kCollideWithEverything), 0xFFFF0008u);
    EXPECT_EQ(RopeFilter::Make(0, 0u), 0x00000001u);
}

TEST(Rope, EndsFollowTheirTransformsAndTheRopeSagsUnderGravity) {
    LeashScene scene(false);
    scene.Run(1.0f);
    const auto& positions = scene.rope.Positions();
    EXPECT_NEAR(glm::length(positions.front() - Vector3(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(positions.back() - Vector3(3, 1, 0)), 0.0f, 1e-4f);
    EXPECT_LT(scene.Middle().y, 0.9f) << "a slack leash hangs below its ends";

    scene.pet.GetTransform().SetPosition({3, 1, 2});
    scene.Run(0.5f);
    EXPECT_NEAR(glm::length(scene.rope.Positions().back() - Vector3(3, 1, 2)), 0.0f, 1e-4f);
}

TEST(Rope, SmallStretchingScalePullsItTaut) {
    LeashScene scene(false);
    scene.Run(1.0f);
    const float slackSag = 1.0f - scene.Middle().y;
    scene.rope.SetStretchingScale(0.05f);
    scene.Run(1.0f);
    const float tautSag = 1.0f - scene.Middle().y;
    EXPECT_LT(tautSag, slackSag * 0.5f);
    // The relative bound alone would accept a sag shrinking from 0.6 to 0.29, so the rope must
    // also end up nearly straight.
    EXPECT_LT(tautSag, 0.1f);
}

TEST(Rope, CollidingRopeStaysAboveTheGround) {
    LeashScene scene(true, {0, 0.2f, 0}, {2, 0.2f, 0});
    scene.rope.SetStretchingScale(2.0f);   // plenty of slack to fall to the ground
    scene.Run(1.0f);
    for (const Vector3& p : scene.rope.Positions()) EXPECT_GE(p.y, scene.rope.groundHeight);
}

TEST(Rope, UnknownGroupPinsNothingAndDestroyedTargetIsIgnored) {
    LeashScene scene(false);
    EXPECT_TRUE(scene.rope.GroupParticles("nowhere").empty());
    // The attachment for the end group was set with this object's transform and has to let go of
    // the particle instead of pinning it there.
    scene.world.Destroy(scene.pet);
    scene.Run(0.5f);
    EXPECT_LT(scene.rope.Positions().back().y, 0.9f) << "with its target gone the free end falls";
}

TEST(Rope, IsDrawnAsOneThinCylinderPerLink) {
    LeashScene scene(false);
    scene.Run(0.1f);
    std::vector<DrawItem> items;
    scene.world.System<RenderSystem>().GatherDrawItems(items);
    // Five particles make four links. Player and pet are given no components, so the items come
    // from the rope; the count is asserted because items[0] is read next.
    ASSERT_EQ(items.size(), scene.rope.Positions().size() - 1);
    const Vector3 firstEnd = Vector3(items[0].world * Vector4(0, 1, 0, 1));   // the cylinder's top, one link along
    EXPECT_NEAR(glm::length(firstEnd - scene.rope.Positions()[1]), 0.0f, 1e-3f);
}
