/*
 * Checks the scalar math helpers: angles, wrapping, tolerant comparison, interpolation, clamping,
 * rounding and smoothed motion. Where many inputs share one rule, a table lists them with their
 * results and a loop runs through it. The smoothing tests instead feed each result back in as the
 * next input, together with a velocity that the function updates and the caller has to keep
 * between calls.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <type_traits>

namespace Engine {
namespace {

struct AngleCase {
    float current;
    float target;
    float expected;
};

// Results lie above -180 and up to 180. From 10 to 350 the plain difference is 340, which becomes
// -20, and from -190 to 190 it is 380, which becomes 20.
constexpr AngleCase kDeltaAngleCases[] = {
    {0, 90, 90},     {90, 0, -90},    {10, 350, -20},  {350, 10, 20},   {0, 181, -179},
    {0, -181, 179},  {0, 720, 0},     {-190, 190, 20}, {0, 540, 180},
    // Half a turn is +180 in both directions.
    {0, 180, 180},   {0, -180, 180},  {180, 0, 180},   {90, 270, 180},
};

TEST(DeltaAngle, WrapsToTheShorterSignedTurn) {
    for (auto [current, target, expected] : kDeltaAngleCases) {
        EXPECT_FLOAT_EQ(DeltaAngle(current, target), expected) << current << " -> " << target;
    }
}

TEST(AngleInterpolation, GoesTheShorterWayRound) {
    // The blend may come out as 360 instead of 0, which is the same heading, so it is wrapped
    // before the comparison.
    EXPECT_NEAR(Repeat(LerpAngle(350, 10, 0.5f), 360), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.25f), 5);
    EXPECT_FLOAT_EQ(LerpAngle(0, 90, 2.0f), 90);   // t clamped
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    // A step of 30 is more than the 20 degrees left, so the result is the target as it was given,
    // 10 and not 370.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 5), 5);
}

TEST(Repeat, WrapsIntoTheLengthAndPingPongFolds) {
    struct Case {
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // With length 2, PingPong climbs to 2 and comes back by 4. So 2.5 gives 1.5, where Repeat
    // starts again at 0.5.
    constexpr Case cases[] = {
        {0, 2, 0, 0}, {1, 2, 1, 1}, {3, 2, 1, 1}, {4, 2, 0, 0}, {5, 2, 1, 1},
        {-1, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f},
    };
    for (auto [t, length, repeat, pingPong] : cases) {
        EXPECT_FLOAT_EQ(Repeat(t, length), repeat) << t;
        EXPECT_FLOAT_EQ(PingPong(t, length), pingPong) << t;
    }
    EXPECT_FLOAT_EQ(Repeat(370, 360), 10);
    // Unlike fmod, which would keep the sign and give -10, the result stays within the length.
    EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
    // A zero length gives 0, where a plain division would produce NaN.
    EXPECT_EQ(Repeat(5, 0), 0.0f);
}

TEST(Approximately, UsesARelativeToleranceWithATinyFloor) {
    struct Case {
        float a;
        float b;
        bool close;
    };
    const Case cases[] = {
        {1.0f, std::nextafter(1.0f, 2.0f), true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},     // the tolerance grows with the magnitude
        {1e6f, 1e6f + 2.0f, false},
        {-1.0f, 1.0f, false},
        {0.0f, -0.0f, true},
        {0.0f, 1e-38f, true},           // under 8 smallest normals
        {FLT_MIN, -FLT_MIN, true},
        {0.0f, 1e-37f, false},
        {0.0f, 1e-7f, false},           // no absolute epsilon near zero
    };
    for (auto [a, b, close] : cases) {
        EXPECT_EQ(Approximately(a, b), close) << a << " vs " << b;
        // Swapping the arguments must not change the answer, so the tolerance cannot depend on
        // just one side.
        EXPECT_EQ(Approximately(b, a), close) << b << " vs " << a;
    }
}

TEST(Interpolation, ClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(InverseLerp(0, 10, 5), 0.5f);
    // The range may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(InverseLerp(0, 10, 20), 1);
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 5), 0);   // no division by zero
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(10, 0, 3), 7);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 20), 10);
}

TEST(Clamp, WorksInTheValuesOwnType) {
    // Integer bounds must not pull a float value into int, which would cut off its fraction. This
    // is checked at compile time.
    static_assert(std::is_same_v<decltype(Clamp(1.5f, 0, 1)), float>);
    EXPECT_EQ(Clamp(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Clamp(-3, 0, 5), 0);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    // Zero of either sign counts as positive, so Sign never returns 0 in these cases.
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(-2.0f), -1.0f);
}

TEST(RoundToInt, SendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int round;
        int floor;
        int ceil;
    };
    // Halves go to the even side, so 1.5 and 2.5 both round to 2, and -0.5 rounds to 0 while its
    // floor is -1.
    constexpr Case cases[] = {
        {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},    {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {2.4f, 2, 2, 3},  {2.6f, 3, 2, 3},    {-2.6f, -3, -3, -2},
        {3.0f, 3, 3, 3},   {-7.0f, -7, -7, -7},
        // Out of range saturates instead of being undefined.
        {1e10f, INT_MAX, INT_MAX, INT_MAX}, {-1e10f, INT_MIN, INT_MIN, INT_MIN},
    };
    for (auto [value, round, floor, ceil] : cases) {
        EXPECT_EQ(RoundToInt(value), round) << value;
        EXPECT_EQ(FloorToInt(value), floor) << value;
        EXPECT_EQ(CeilToInt(value), ceil) << value;
    }
    // Converting NaN to int is undefined in C++, so it needs a result of its own.
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(SmoothDamp, ApproachesWithoutOvershooting) {
    constexpr float step = 0.02f;
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 150 steps of 0.02 s make 3 s, ten times the smooth time, which is long enough to settle
    // within 0.01 of the target.
    for (int frame = 0; frame < 150; ++frame) {
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, step);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
    // Smooth time is roughly the time to get most of the way.
    value = 0.0f;
    // The velocity left from the first run has to go too, or the second would not start from rest.
    velocity = 0.0f;
    // 15 steps of 0.02 s are 0.3 s, exactly one smooth time.
    for (int frame = 0; frame < 15; ++frame) value = SmoothDamp(value, 10.0f, velocity, 0.3f, step);
    EXPECT_GT(value, 5.0f);
    EXPECT_LT(value, 9.0f);
}

TEST(SmoothDamp, HonoursTheSpeedLimit) {
    float value = 0.0f;
    float velocity = 0.0f;
    // This overload takes the speed limit before the time step. At 5 units per second, 50 steps of
    // 0.02 s can cover at most 5 units.
    for (int frame = 0; frame < 50; ++frame) value = SmoothDamp(value, 100.0f, velocity, 0.3f, 5.0f, 0.02f);
    EXPECT_LE(value, 5.0f * 1.0f + 0.01f);
    EXPECT_GT(value, 4.0f);
}

// With a step of 0, working out the velocity by dividing by the step would give NaN or infinity.
// The value must stay put and the velocity finite.
TEST(SmoothDamp, StaysFiniteWithoutTimePassing) {
    float velocity = 0.0f;
    EXPECT_EQ(SmoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    velocity = 3.0f;
    EXPECT_EQ(SmoothDamp(2.0f, 5.0f, velocity, 0.3f, 0.0f), 2.0f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(SmoothDampAngle, CrossesZeroTheShortWay) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        const float next = SmoothDampAngle(angle, 10.0f, velocity, 0.2f, 0.02f);
        // The angle is not wrapped on the way: it climbs from 350 towards 370, so it can be
        // compared with the last one even past 360. Repeat brings it back to 10 at the end.
        EXPECT_GE(next, angle);
        angle = next;
    }
    EXPECT_NEAR(Repeat(angle, 360.0f), 10.0f, 0.01f);
}

} // namespace
} // namespace Engine
