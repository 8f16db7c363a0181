/*
 * Checks the rotation helpers against the engine's axis and angle conventions. Tables pair inputs
 * with expected directions or angles, and the loops apply each rotation to a vector or compare it
 * with one built by Euler, so the Euler tests underpin many of the later ones. Rotations are
 * mostly compared by the angle between them, because a quaternion and its negative stand for the
 * same turn.
 */
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include "tests/engine/math/Near.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameAngle;
using Testing::SameRotation;

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// In the first order case, roll takes right to up and yaw then leaves up alone; yaw first would
// have turned right to back. In the second, pitch takes forward to down, which yaw again leaves
// alone.
constexpr TurnCase kTurnCases[] = {
    {{0, 90, 0}, Vectors::Forward, Vectors::Right},    // positive yaw turns forward to the right
    {{0, -90, 0}, Vectors::Forward, Vectors::Left},
    {{0, 180, 0}, Vectors::Forward, Vectors::Back},
    {{90, 0, 0}, Vectors::Forward, Vectors::Down},     // positive pitch looks down
    {{-90, 0, 0}, Vectors::Forward, Vectors::Up},
    {{0, 0, 90}, Vectors::Right, Vectors::Up},         // positive roll lifts the right side
    // Order: roll, then pitch, then yaw. Applied the other way round these would give Back and Right.
    {{0, 90, 90}, Vectors::Right, Vectors::Up},
    {{90, 90, 0}, Vectors::Forward, Vectors::Down},
};

TEST(Euler, TurnsAxesByTheEngineConventions) {
    for (const auto& [euler, input, expected] : kTurnCases) {
        EXPECT_TRUE(Near(Euler(euler) * input, expected)) << "euler " << Testing::Text(euler);
    }
}

struct EulerCase {
    Vector3 input;
    Vector3 expected;   // what EulerAngles reports: [0, 360), roll folded into yaw in gimbal lock
};

// Looking straight down, roll is taken off yaw: 30 - 40 = -10, reported as 350. Looking straight
// up they add: 30 + 40 = 70. Negative inputs come back 360 higher, so -70 reads 290.
constexpr EulerCase kEulerCases[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{30, 45, 60}, {30, 45, 60}},
    {{350, 10, 20}, {350, 10, 20}},
    {{10, 200, 300}, {10, 200, 300}},
    {{80, 270, 15}, {80, 270, 15}},
    {{-70, -60, -30}, {290, 300, 330}},
    {{100, 0, 0}, {80, 180, 180}},   // a pitch past vertical is the same rotation flipped
    {{90, 30, 0}, {90, 30, 0}},
    {{-90, 30, 0}, {270, 30, 0}},
    {{90, 30, 40}, {90, 350, 0}},    // looking straight down, roll and yaw turn about one axis
    {{-90, 30, 40}, {270, 70, 0}},
};

TEST(EulerAngles, RoundTripsThroughEuler) {
    for (const auto& [input, expected] : kEulerCases) {
        const Vector3 angles = EulerAngles(Euler(input));
        const auto label = "input " + Testing::Text(input) + " gave " + Testing::Text(angles);
        EXPECT_TRUE(SameAngle(angles.x, expected.x, 0.01f)) << label;
        EXPECT_TRUE(SameAngle(angles.y, expected.y, 0.01f)) << label;
        EXPECT_TRUE(SameAngle(angles.z, expected.z, 0.01f)) << label;
        // SameAngle works modulo 360 and would accept -10 for 350, so the range needs its own
        // check.
        for (float angle : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(angle, 0.0f) << label;
            EXPECT_LT(angle, 360.0f) << label;
        }
        // Whatever form the angles take, building a rotation from them must give the one they were
        // read from.
        EXPECT_TRUE(SameRotation(Euler(angles), Euler(input))) << label;
    }
}

struct LookCase {
    Vector3 forward;
    Vector3 expectedEuler;
};

constexpr LookCase kLookCases[] = {
    {Vectors::Forward, {0, 0, 0}},
    {Vectors::Right, {0, 90, 0}},
    {Vectors::Back, {0, 180, 0}},
    {Vectors::Left, {0, 270, 0}},
    {{0, 0, 5}, {0, 0, 0}},
    {{1, 0, 1}, {0, 45, 0}},
    // Along the up vector there is no roll to keep, so right stays +X.
    {Vectors::Down, {90, 0, 0}},
    {Vectors::Up, {270, 0, 0}},
};

TEST(LookRotation, FacesAxisDirections) {
    for (const auto& [forward, expectedEuler] : kLookCases) {
        const Quaternion look = LookRotation(forward);
        // Some table directions are not of unit length, so they are normalised before being
        // compared with the turned unit axis.
        EXPECT_TRUE(Near(look * Vectors::Forward, Normalized(forward))) << Testing::Text(forward);
        // The direction alone says nothing about roll. Comparing the whole rotation settles that
        // as well.
        EXPECT_TRUE(SameRotation(look, Euler(expectedEuler))) << Testing::Text(forward);
    }
}

TEST(LookRotation, KeepsUpAsCloseAsItCan) {
    // This up vector is already at right angles to forward, so it can be met exactly.
    const Quaternion look = LookRotation({0, 0, 1}, {1, 1, 0});
    EXPECT_TRUE(Near(look * Vectors::Up, Normalized(Vector3(1, 1, 0))));
    const Quaternion tilted = LookRotation({0, -1, 1}, Vectors::Up);
    // Forward points 45 degrees down, so up can come no closer to vertical than 45 degrees, whose
    // cosine is sqrt(0.5). Right staying on +X shows that no roll was added.
    EXPECT_NEAR(glm::dot(tilted * Vectors::Up, Vectors::Up), std::sqrt(0.5f), 1e-5f);
    EXPECT_TRUE(Near(tilted * Vectors::Right, Vectors::Right));
    // A zero direction has nothing to face and gives the identity.
    EXPECT_TRUE(SameRotation(LookRotation(Vectors::Zero), Rotations::Identity));
}

struct FromToCase {
    Vector3 from;
    Vector3 to;
};

// Besides ordinary pairs, this covers parallel and opposite directions. There the cross product is
// zero and gives no axis to turn about.
constexpr FromToCase kFromToCases[] = {
    {Vectors::Forward, Vectors::Right},
    {Vectors::Forward, {0, 3, 3}},
    {{1, 2, 3}, {-2, 0.5f, 1}},
    {Vectors::Forward, {0, 0, 2}},
    {Vectors::Forward, Vectors::Back},
    {Vectors::Up, Vectors::Down},
    {{1, 1, 0}, {-1, -1, 0}},
};

TEST(FromToRotation, TakesTheSmallestTurnBetweenDirections) {
    for (const auto& [from, to] : kFromToCases) {
        const Quaternion turn = FromToRotation(from, to);
        EXPECT_TRUE(Near(turn * Normalized(from), Normalized(to))) << Testing::Text(from) << Testing::Text(to);
        // Reaching the target direction is not enough, since an extra twist about it would go
        // unnoticed. The size of the turn must equal the angle between the two vectors.
        EXPECT_NEAR(Angle(turn, Rotations::Identity), Angle(from, to), 0.01f);
    }
}

TEST(FromToRotation, FlipsAHeadingAboutUpAndIgnoresZeroVectors) {
    // Opposite directions can be joined by a half turn about any axis at right angles to them. For
    // level headings it must be up, so that an object turns round without ending upside down.
    EXPECT_TRUE(SameRotation(FromToRotation(Vectors::Forward, Vectors::Back), Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(FromToRotation(Vectors::Right, {-2, 0, 0}), Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(FromToRotation(Vectors::Zero, Vectors::Right), Rotations::Identity));
}

TEST(QuaternionAngle, MeasuresTheShorterTurn) {
    struct Case {
        Quaternion a;
        Quaternion b;
        float degrees;
    };
    // For the 0.01 degree turn, the cosine of the half angle is about 4e-9 below 1 and rounds to 1
    // in a float. An angle taken from that cosine alone would read 0.
    const Case cases[] = {
        {Rotations::Identity, Euler(0, 90, 0), 90},
        {Rotations::Identity, Euler(0, 270, 0), 90},
        {Euler(10, 20, 30), -Euler(10, 20, 30), 0},   // both signs are one rotation
        {Euler(0, 0, 0), Euler(0, 180, 0), 180},
        {Euler(0, 30, 0), Euler(0, 30.01f, 0), 0.01f},   // small turns must not read as none
    };
    for (const auto& [a, b, degrees] : cases) {
        EXPECT_NEAR(Angle(a, b), degrees, 2e-3f) << degrees;
    }
}

TEST(QuaternionLerp, IsNormalisedLinearNotSpherical) {
    const Quaternion from = Rotations::Identity;
    const Quaternion to = Euler(0, 150, 0);
    // Halfway both agree; elsewhere the linear blend lags behind an even angular pace.
    EXPECT_TRUE(SameRotation(Lerp(from, to, 0.5f), Euler(0, 75, 0)));
    EXPECT_TRUE(SameRotation(Slerp(from, to, 0.5f), Euler(0, 75, 0)));
    EXPECT_NEAR(Angle(from, Slerp(from, to, 0.25f)), 37.5f, 0.01f);
    // A quarter blend gives w = 0.75 + 0.25 * cos 75 = 0.815 and y = 0.25 * sin 75 = 0.241. That
    // is a half angle of 16.51 degrees, so a turn of 33.02 where an even pace gives 37.5.
    EXPECT_NEAR(Angle(from, Lerp(from, to, 0.25f)), 33.02f, 0.01f);
    EXPECT_NEAR(glm::length(Lerp(from, to, 0.25f)), 1.0f, 1e-6f);

    EXPECT_TRUE(SameRotation(Lerp(from, to, 1.5f), to));
    EXPECT_TRUE(SameRotation(Lerp(from, to, -1.0f), from));
    EXPECT_TRUE(SameRotation(Slerp(from, to, 1.5f), to));
    // A yaw of 270 is reached the short way as -90, so halfway is -45 and not 135.
    EXPECT_TRUE(SameRotation(Lerp(from, Euler(0, 270, 0), 0.5f), Euler(0, -45, 0)));
}

TEST(RotateTowards, StepsWithoutOvershooting) {
    // 95 is not a multiple of the step: nine steps of 10 leave 5 degrees, and the tenth would pass
    // the target if it were not cut short.
    const Quaternion target = Euler(0, 95, 0);
    Quaternion current = Rotations::Identity;
    for (int step = 1; step <= 9; ++step) {
        current = RotateTowards(current, target, 10.0f);
        EXPECT_NEAR(Angle(current, target), 95.0f - 10.0f * static_cast<float>(step), 0.01f);
    }
    current = RotateTowards(current, target, 10.0f);
    // The last step must return the target itself, so a caller can test for arrival with plain
    // equality.
    EXPECT_EQ(current, target);
    EXPECT_TRUE(SameRotation(RotateTowards(Rotations::Identity, target, 0.0f), Rotations::Identity));
}

TEST(Inverse, UndoesTheRotation) {
    const Quaternion q = Euler(20, 130, -45);
    // Turning a vector and then applying the inverse must bring it back. The uneven components
    // would show a swapped axis or sign.
    EXPECT_TRUE(Near(Rotate(Inverse(q), Rotate(q, {1, 2, 3})), {1, 2, 3}));
}

} // namespace
} // namespace Engine
