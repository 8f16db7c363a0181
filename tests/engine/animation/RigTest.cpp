/*
 * Checks that a rig's weight starts at 1 and is held to 0..1, with NaN stored as 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/Rig.h"
#include "engine/core/World.h"

using namespace Engine;

TEST(Rig, WeightStaysWithinZeroAndOne) {
    struct Case { float set; float expected; };
    const Case cases[] = {
        {0.25f, 0.25f}, {-1.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    World world;
    Rig& rig = world.CreateObject("Character").AddComponent<Rig>();
    EXPECT_FLOAT_EQ(rig.GetWeight(), 1.0f) << "a fresh rig applies fully";
    // NaN comes right after a case that leaves 1, so a setter that merely ignored it would fail
    // here.
    for (auto [set, expected] : cases) {
        rig.SetWeight(set);
        EXPECT_FLOAT_EQ(rig.GetWeight(), expected) << set;
    }
}
