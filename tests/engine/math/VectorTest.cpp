/*
 * Pins down the edge behaviour of the vector helpers: what they return for tiny, zero or opposite
 * vectors, and for limits and steps out of the ordinary range. The angle tests run tables of cases
 * through one loop, while the others check single calls. Results the helpers must return unchanged
 * are compared with EXPECT_EQ, computed ones mostly with a tolerance. SmoothDamp alone carries
 * state from call to call, in the velocity the caller passes in.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/Near.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Normalized, ZeroesVectorsShorterThanTheEpsilon) {
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), Vectors::Zero);
    EXPECT_EQ(Normalized(Vector2(0, -1e-6f)), Vector2(0));
    // Together with the first check this brackets the cut-off: a length of 1e-6 gives zero, 2e-5
    // still gives a unit vector.
    EXPECT_TRUE(Near(Normalized(Vector3(2e-5f, 0, 0)), Vectors::Right));
    EXPECT_TRUE(Near(Normalized(Vector3(0, 3, 4)), {0, 0.6f, 0.8f}));
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    float degrees;
};

constexpr AngleCase kAngleCases[] = {
    {Vectors::Forward, Vectors::Right, 90},
    {Vectors::Forward, Vectors::Back, 180},
    {Vectors::Forward, {0, 0, 2}, 0},
    {{1, 1, 0}, {3, 0, 0}, 45},
    {{0.1f, 0.2f, 0.3f}, {0.3f, 0.6f, 0.9f}, 0},   // a rounded cosine above 1 must not give NaN
    // A direction that is all noise has no angle.
    {{1e-8f, 0, 0}, Vectors::Up, 0},
    {{1e-4f, 0, 0}, {0, 1e-4f, 0}, 0},
    {Vectors::Zero, Vectors::Zero, 0},
};

TEST(Angle, IsUnsignedAndZeroForTinyVectors) {
    for (const auto& [from, to, degrees] : kAngleCases) {
        // The tolerance is wide because an arccosine is steep near 1: the float just below 1
        // already stands for about 0.02 degrees.
        EXPECT_NEAR(Angle(from, to), degrees, 0.05f) << Testing::Text(from) << Testing::Text(to);
    }
    struct Case2D {
        Vector2 from;
        Vector2 to;
        float degrees;
    };
    constexpr Case2D cases2D[] = {
        {{1, 0}, {0, 1}, 90}, {{1, 0}, {-1, 0}, 180}, {{1, 1}, {2, 0}, 45}, {{1e-8f, 0}, {0, 1}, 0},
    };
    for (const auto& [from, to, degrees] : cases2D) EXPECT_NEAR(Angle(from, to), degrees, 0.05f) << degrees;
}

struct SignedCase {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float degrees;
};

// In the 78.904 row the cosine is 1 / sqrt(27) = 0.19245, and the cross product (-5, 1, 0) has a
// positive part along Up, so the angle stays positive.
constexpr SignedCase kSignedCases[] = {
    {Vectors::Forward, Vectors::Right, Vectors::Up, 90},   // the same sense as a positive yaw
    {Vectors::Forward, Vectors::Left, Vectors::Up, -90},
    {Vectors::Forward, Vectors::Right, Vectors::Down, -90},
    {Vectors::Forward, Vectors::Down, Vectors::Right, 90},   // the same sense as a positive pitch
    {Vectors::Forward, {1, 5, 1}, Vectors::Up, 78.904f},     // only the sign comes from the axis
    // No cross product: the sign is positive.
    {Vectors::Forward, Vectors::Back, Vectors::Up, 180},
    {Vectors::Forward, Vectors::Forward, Vectors::Up, 0},
};

TEST(SignedAngle, TakesItsSignFromTheAxis) {
    for (const auto& [from, to, axis, degrees] : kSignedCases) {
        EXPECT_NEAR(SignedAngle(from, to, axis), degrees, 1e-2f) << Testing::Text(from) << Testing::Text(to);
    }
}

TEST(SignedAngle, IsCounterclockwiseIn2D) {
    struct Case {
        Vector2 from;
        Vector2 to;
        float degrees;
    };
    constexpr Case cases[] = {
        {{1, 0}, {0, 1}, 90}, {{1, 0}, {0, -1}, -90}, {{1, 0}, {-1, 0}, 180}, {{1, 0}, {2, 0}, 0},
        {{0, 1}, {-1, 1}, 45},
    };
    for (const auto& [from, to, degrees] : cases) EXPECT_NEAR(SignedAngle(from, to), degrees, 1e-3f) << degrees;
}

TEST(ClampMagnitude, ShortensOnlyLongVectors) {
    EXPECT_TRUE(Near(ClampMagnitude(Vector3(3, 4, 0), 1), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(ClampMagnitude(Vector3(0.3f, 0.4f, 0), 1), {0.3f, 0.4f, 0}));
    EXPECT_TRUE(Near(ClampMagnitude(Vector3(3, 4, 0), 0), Vectors::Zero));
    // Lengths under the normalising epsilon keep their direction.
    const Vector3 tiny = ClampMagnitude(Vector3(3e-6f, 4e-6f, 0), 1e-6f);
    // The length is 5e-6 and the limit 1e-6, so x becomes 3e-6 * 0.2 = 6e-7. The tolerance has to
    // be far below that, or a result of zero would pass.
    EXPECT_NEAR(tiny.x, 6e-7f, 1e-10f);
    EXPECT_NEAR(tiny.y, 8e-7f, 1e-10f);
    const Vector2 flat = ClampMagnitude(Vector2(0, -10), 2);
    EXPECT_FLOAT_EQ(flat.y, -2);
}

TEST(MoveTowards, StopsAtTheTarget) {
    const Vector3 target(10, 0, 0);
    EXPECT_TRUE(Near(MoveTowards(Vectors::Zero, target, 3), {3, 0, 0}));
    // A step of 20 over a distance of 10 must give the target itself, with no rounding left over.
    EXPECT_EQ(MoveTowards(Vectors::Zero, target, 20), target);
    EXPECT_EQ(MoveTowards(target, target, 1), target);
    // A negative step moves away from the target.
    EXPECT_TRUE(Near(MoveTowards(Vectors::Zero, target, -2), {-2, 0, 0}));
    EXPECT_EQ(MoveTowards(Vector2(1, 1), Vector2(1, 2), 5), Vector2(1, 2));
}

TEST(Project, SplitsAVectorAlongAndAcrossANormal) {
    const Vector3 v(1, 2, 3);
    // The normal need not have unit length: 10 / 25 * 5 = 2.
    EXPECT_TRUE(Near(Project(v, {0, 5, 0}), {0, 2, 0}));
    EXPECT_TRUE(Near(ProjectOnPlane(v, Vectors::Up), {1, 0, 3}));
    EXPECT_TRUE(Near(Project(v, {1, 1, 0}) + ProjectOnPlane(v, {1, 1, 0}), v));
    // A zero normal has no direction, so nothing lies along it and the whole vector counts as
    // across.
    EXPECT_EQ(Project(v, Vectors::Zero), Vectors::Zero);
    EXPECT_EQ(ProjectOnPlane(v, Vectors::Zero), v);
}

TEST(VectorLerp, ClampsUnlessAskedNotTo) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(2, 4, 6);
    EXPECT_TRUE(Near(Lerp(a, b, 0.5f), {1, 2, 3}));
    EXPECT_EQ(Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Lerp(a, b, -1.0f), a);
    EXPECT_TRUE(Near(LerpUnclamped(a, b, 1.5f), {3, 6, 9}));
    EXPECT_EQ(Lerp(Vector2(0, 0), Vector2(2, 2), 3.0f), Vector2(2, 2));
}

TEST(VectorSmoothDamp, ArrivesWithoutPassingTheTarget) {
    const Vector3 target(10, 0, 5);
    Vector3 position(0.0f);
    Vector3 velocity(0.0f);
    for (int frame = 0; frame < 150; ++frame) {
        position = SmoothDamp(position, target, velocity, 0.3f, 0.02f);
        // The dot product measures progress along the line to the target, so passing it shows even
        // if the position strays sideways.
        EXPECT_LE(glm::dot(position, Normalized(target)), Magnitude(target) + 1e-4f);
    }
    EXPECT_TRUE(Near(position, target, 0.01f));
    position = Vector3(0.0f);
    velocity = Vector3(0.0f);
    // At a top speed of 5, 50 frames of 0.02 s cover at most 5 units, though the target is over
    // 100 away.
    for (int frame = 0; frame < 50; ++frame) position = SmoothDamp(position, target * 10.0f, velocity, 0.3f, 5.0f, 0.02f);
    EXPECT_LE(Magnitude(position), 5.01f);
}

} // namespace
} // namespace Engine
