/*
 * Checks the steering that keeps a walker out of a ring around the finish zone, first for single
 * directions and then over a whole walk in which each step starts where the last one ended.
 */
#include "app/autoplay/FinishGuard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace App {
namespace {

using Engine::Vector3;

constexpr FinishGuard::Zone kZone{{0.0f, 0.0f, 0.0f}, 2.0f};
// The zone's radius of 2 plus the guard's margin. The zone is centred on the origin, so a
// position's magnitude can be compared with this directly.
constexpr float kRing = 2.0f + FinishGuard::kMargin;

// Positive towards the centre, 0 along the edge, negative outwards: from (1, 0, 0), the direction
// (-1, 0, 0) gives 1.
float Inward(Vector3 from, Vector3 direction) { return -glm::dot(direction, Engine::Normalized(from - kZone.centre)); }

TEST(FinishGuard, NeverPushesDeeperIntoTheRingAndLeavesOtherWaysAlone) {
    struct Case {
        Vector3 from;
        Vector3 direction;
        bool unchanged;
    };
    const Case kCases[] = {
        {{kRing + 0.1f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, true},                      // outside: straight in is fine
        {{kRing - 0.2f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true},                       // inside, walking out
        {{kRing - 0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, true},                       // inside, along the edge
        {{kRing - 0.2f, 0.0f, 0.0f}, Engine::Normalized(Vector3(-1.0f, 0.0f, 1.0f)), false},
        {{kRing - 0.2f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, false},                     // straight in: round it
        {{0.5f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, false},                              // deep inside
    };
    for (const Case c : kCases) {
        const Vector3 steered = FinishGuard::KeepClearOf(kZone, c.from, c.direction);
        if (c.unchanged) {
            EXPECT_EQ(steered, c.direction) << c.from.x << " " << c.direction.x << "," << c.direction.z;
            continue;
        }
        EXPECT_NEAR(Engine::Magnitude(steered), 1.0f, 1e-4f) << c.from.x << " " << c.direction.x << "," << c.direction.z;
        // Strictly below 0: merely sliding along the ring does not pass, the steered way must also
        // lead outwards.
        EXPECT_LT(Inward(c.from, steered), 0.0f) << c.from.x << " " << c.direction.x << "," << c.direction.z;
    }
}

TEST(FinishGuard, AWalkStraightAtAGoalBeyondTheZoneGoesRoundItAndArrives) {
    const Vector3 goal{-6.0f, 0.0f, 0.3f};
    Vector3 at{6.0f, 0.0f, 0.0f};
    constexpr float kStep = 0.08f;   // a frame's walk at full speed
    float nearest = Engine::Magnitude(at);
    int steps = 0;
    // The cap turns a walker that is stuck into a failure. It allows 1000 × 0.08 = 80 units of
    // walking for a straight distance of about 12.
    for (; steps < 1000 && Engine::Distance(at, goal) > kStep; ++steps) {
        at += FinishGuard::KeepClearOf(kZone, at, Engine::Normalized(goal - at)) * kStep;
        nearest = std::min(nearest, Engine::Magnitude(at));
    }
    EXPECT_LT(steps, 1000) << "stuck at " << at.x << ", " << at.z;
    // One step of tolerance, because a step begun just outside the ring may end up to 0.08 inside
    // it before the next call can steer.
    EXPECT_GT(nearest, kRing - kStep) << "it stepped into the ring";
}

} // namespace
} // namespace App
