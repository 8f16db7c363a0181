/*
 * Checks that blend shape weights are held to 0..100, that an index outside the mesh's shapes is
 * ignored on write and reads as 0, and that changing the shape count keeps earlier weights.
 */
#include <gtest/gtest.h>

#include "engine/animation/BlendShapes.h"
#include "engine/core/World.h"

using namespace Engine;

TEST(BlendShapes, WeightsStayWithinZeroAndAHundred) {
    struct Case { int index; float set; float expected; };
    const Case cases[] = {
        {0, 50.0f, 50.0f}, {0, 150.0f, 100.0f}, {0, -5.0f, 0.0f}, {1, 30.0f, 30.0f},
        {2, 30.0f, 0.0f},    // past the mesh's shapes: ignored
        {-1, 30.0f, 0.0f},
    };
    World world;
    // Two shapes make 0 and 1 the valid indices. The cases share this component, so the -5 case
    // has to replace the 100 left by the case before it.
    BlendShapes& shapes = world.CreateObject("Backpack").AddComponent<BlendShapes>(2);
    for (auto [index, set, expected] : cases) {
        shapes.SetBlendShapeWeight(index, set);
        EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(index), expected) << index << " set to " << set;
    }
}

TEST(BlendShapes, ChangingTheShapeCountKeepsExistingWeights) {
    World world;
    BlendShapes& shapes = world.CreateObject("Backpack").AddComponent<BlendShapes>();
    EXPECT_EQ(shapes.GetBlendShapeCount(), 1) << "the swell is shape 0 of a fresh mesh";
    shapes.SetBlendShapeWeight(0, 80.0f);
    shapes.SetBlendShapeCount(3);
    EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(0), 80.0f);
    EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(2), 0.0f);
    // A negative count ends up as 0 shapes.
    shapes.SetBlendShapeCount(-1);
    EXPECT_EQ(shapes.GetBlendShapeCount(), 0);
}
