#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Steep tangents everywhere, so a wrong segment or an extrapolation shows.
const AnimationCurve kWavy{{0, 0, 2, 2}, {1, 3, -1, -1}, {2, 1, 4, 4}};

TEST(AnimationCurve, HitsItsKeysAndHoldsBeyondThem) {
    struct Case {
        float time;
        float value;
    };
    constexpr Case cases[] = {{0, 0}, {1, 3}, {2, 1}, {-5, 0}, {-0.001f, 0}, {2.001f, 1}, {100, 1}};
    for (auto [time, value] : cases) EXPECT_FLOAT_EQ(kWavy.Evaluate(time), value) << time;
}

TEST(AnimationCurve, FollowsTheTangentsBetweenKeys) {
    // Leaving the first key with slope 2 and arriving at the second with slope -1.
    constexpr float h = 1e-3f;
    EXPECT_NEAR((kWavy.Evaluate(h) - kWavy.Evaluate(0)) / h, 2.0f, 0.01f);
    EXPECT_NEAR((kWavy.Evaluate(1) - kWavy.Evaluate(1 - h)) / h, -1.0f, 0.01f);
    // Hermite midpoint: (v0 + v1) / 2 + (out0 - in1) / 8 over a unit span.
    EXPECT_FLOAT_EQ(kWavy.Evaluate(0.5f), 1.5f + 3.0f / 8.0f);
}

TEST(AnimationCurve, BuildsLinearEasedAndConstantShapes) {
    struct Case {
        AnimationCurve curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {AnimationCurve::Linear(0, 0, 2, 10), 1.5f, 7.5f},
        {AnimationCurve::Linear(1, 2, 1, 5), 1.0f, 2.0f},   // zero length: no division by zero
        {AnimationCurve::EaseInOut(0, 0, 1, 10), 0.5f, 5.0f},
        {AnimationCurve::EaseInOut(0, 0, 1, 10), 0.1f, 0.28f},   // flat start: 3t^2 - 2t^3
        {AnimationCurve::EaseInOut(0, 0, 1, 10), 0.9f, 9.72f},
        {AnimationCurve::Constant(0, 5, 3), 2.5f, 3.0f},
        {AnimationCurve(), 1.0f, 0.0f},
        {AnimationCurve{{2, 7}}, -1.0f, 7.0f},
    };
    for (const auto& [curve, time, value] : cases) EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << time;
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
    AnimationCurve curve{{2, 20}, {0, 0}};
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(-1, 5), 0);
    EXPECT_EQ(curve.AddKey(1, 99), -1);   // a key already sits there
    ASSERT_EQ(curve.Length(), 4);
    for (int i = 1; i < curve.Length(); ++i) EXPECT_LT(curve.Keys()[i - 1].time, curve.Keys()[i].time);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 5);
}

TEST(AnimationCurve, InfiniteTangentsMakeSteps) {
    const AnimationCurve stepped{{0, 1, 0, kInfinity}, {1, 4, 0, 0}, {2, 0, 0, 0}};
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1), 4);
    EXPECT_LT(stepped.Evaluate(1.5f), 4);
}

} // namespace
} // namespace Engine
