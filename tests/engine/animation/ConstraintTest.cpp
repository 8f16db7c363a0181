/*
 * Steps a small world in which a heap follows a character through a position and a rotation
 * constraint, then compares where the heap ends up and faces. The character moves in Update and
 * the constraints apply later in the same Step, so the expected values start from the character's
 * position after its move. Each scene is built fresh with both constraints already bound to the
 * character.
 */
#include <gtest/gtest.h>

#include "engine/animation/PositionConstraint.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "tests/engine/math/Near.h"

using namespace Engine;
using Engine::Testing::Near;

namespace {

// A character moved in Update, and a heap that follows it through constraints.
struct Walker : Component {
    // Units per second: 60 over a 1/60 s step moves one unit. The zero default keeps the character
    // still until a test sets a velocity.
    Vector3 velocity{0.0f};
    void Update() override { GetTransform().Translate(velocity * GetWorld().GetTime().deltaTime); }
};

// Members are initialised in declaration order, so the world has to come first: the references
// below point to things it creates.
struct CarryScene {
    World world;
    SceneObject& character = world.CreateObject("Character");
    Walker& walker = character.AddComponent<Walker>();
    SceneObject& heap = world.CreateObject("Heap");
    PositionConstraint& position = heap.AddComponent<PositionConstraint>();
    RotationConstraint& rotation = heap.AddComponent<RotationConstraint>();

    CarryScene() {
        position.SetSource(&character.GetTransform());
        rotation.SetSource(&character.GetTransform());
    }
};

} // namespace

TEST(PositionConstraint, HoldsTheObjectAtTheSourcePlusAnOffsetInTheSourceAxes) {
    struct Case {
        float yaw;
        Vector3 offset;
        Vector3 expected;   // from a character at (1, 0, 2) after moving
    };
    const Case cases[] = {
        {0.0f, {0.0f, 0.1f, 0.5f}, {1.0f, 0.1f, 2.5f}},     // on the hands, facing +Z
        {90.0f, {0.0f, 0.1f, 0.5f}, {1.5f, 0.1f, 2.0f}},    // turned right: in front is +X
        {90.0f, {0.0f, 0.1f, -0.5f}, {0.5f, 0.1f, 2.0f}},   // on the back
    };
    for (const Case& c : cases) {
        CarryScene scene;
        // The character starts at z = 1 and gains one unit in the step, reaching (1, 0, 2). The
        // velocity acts in world axes, so the yaw does not change that end point.
        scene.character.GetTransform().SetPositionAndRotation({1.0f, 0.0f, 1.0f}, Euler(0.0f, c.yaw, 0.0f));
        scene.walker.velocity = {0.0f, 0.0f, 60.0f};
        // The offset turns with the source: at yaw 90, (0, 0.1, 0.5) becomes (0.5, 0.1, 0) in the
        // world, which puts the heap at (1.5, 0.1, 2).
        scene.position.SetTranslationOffset(c.offset);
        scene.world.Step(1.0f / 60.0f);   // the character moves one unit in Update, the heap follows this frame
        EXPECT_TRUE(Near(scene.heap.GetTransform().GetPosition(), c.expected)) << "yaw " << c.yaw;
        EXPECT_TRUE(Near(scene.heap.GetTransform().Forward(), scene.character.GetTransform().Forward()));
    }
}

TEST(PositionConstraint, UnlockedConstraintTakesItsOffsetWhenActivated) {
    CarryScene scene;
    scene.position.SetLocked(false);
    // Switched off before the heap is placed, so that the step leaves it alone and the later
    // activation has a new offset to measure.
    scene.position.SetConstraintActive(false);
    scene.character.GetTransform().SetRotation(Euler(0.0f, 90.0f, 0.0f));
    scene.heap.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});   // in front of the turned character
    scene.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Near(scene.heap.GetTransform().GetPosition(), {1.0f, 0.0f, 0.0f})) << "inactive: left alone";

    // Activation itself measures the offset, with no step in between. The heap is at world +X of a
    // character facing +X, so it is one unit ahead: (0, 0, 1).
    scene.position.SetConstraintActive(true);
    EXPECT_TRUE(Near(scene.position.GetTranslationOffset(), {0.0f, 0.0f, 1.0f})) << "kept in the character's axes";
    // With no rotation the stored (0, 0, 1) points along world +Z again, giving (3, 0, 1). An
    // offset kept in world axes would give (4, 0, 0).
    scene.character.GetTransform().SetPositionAndRotation({3.0f, 0.0f, 0.0f}, Rotations::Identity);
    scene.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Near(scene.heap.GetTransform().GetPosition(), {3.0f, 0.0f, 1.0f}));
}

TEST(PositionConstraint, StaysPutOnceItsSourceIsGoneOrItIsDisabled) {
    CarryScene scene;
    scene.position.SetTranslationOffset({0.0f, 1.0f, 0.0f});
    scene.world.Step(1.0f / 60.0f);
    scene.position.SetEnabled(false);
    scene.walker.velocity = {60.0f, 0.0f, 0.0f};
    scene.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Near(scene.heap.GetTransform().GetPosition(), {0.0f, 1.0f, 0.0f})) << "disabled";

    scene.position.SetEnabled(true);
    scene.world.Destroy(scene.character);
    // The character is removed at the end of this step, so the heap may still follow it until
    // then. Its resting place is therefore read afterwards and checked against one more step.
    scene.world.Step(1.0f / 60.0f);
    EXPECT_EQ(scene.position.GetSource(), nullptr);
    const Vector3 left = scene.heap.GetTransform().GetPosition();
    scene.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Near(scene.heap.GetTransform().GetPosition(), left));
}

TEST(RotationConstraint, TurnsWithTheSourceTimesTheOffset) {
    CarryScene scene;
    scene.rotation.SetRotationOffset(Euler(0.0f, 180.0f, 0.0f));
    scene.character.GetTransform().SetRotation(Euler(0.0f, 90.0f, 0.0f));
    // Yaw 90 and the offset's 180 add up to 270, which turns forward from +Z to -X.
    scene.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Near(scene.heap.GetTransform().Forward(), Vectors::Left)) << "right turned half round";
}
