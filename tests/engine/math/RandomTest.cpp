/*
 * Checks that random draws repeat from a seed, keep to their ranges and spread evenly over shapes,
 * and that separate streams do not disturb each other. Random's static functions share one global
 * stream, so each test seeds it before drawing from it and relies on nothing an earlier test left
 * behind. Most checks seed, record a run of draws, seed again and compare the two runs exactly;
 * DrawMixture supplies such a run where several kinds of draw should be covered at once.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace Engine {
namespace {

// Ten rounds of five kinds of draw give 50 values, so two runs match only if each kind used the
// stream alike. The order of the calls is part of the result. Range(0, 100) takes integers, which
// a float holds exactly at this size.
std::vector<float> DrawMixture() {
    std::vector<float> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 100)));
        draws.push_back(Random::Range(-1.0f, 1.0f));
        draws.push_back(Random::Value());
        draws.push_back(Random::InsideUnitCircle().x);
        draws.push_back(Random::OnUnitSphere().z);
    }
    return draws;
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    const auto first = DrawMixture();
    Random::InitState(42);
    EXPECT_EQ(DrawMixture(), first);
    Random::InitState(43);
    EXPECT_NE(DrawMixture(), first);
}

TEST(Random, SixtyFourBitSeedsKeepTheirHighBits) {
    Random::InitSeed(1);
    const auto low = DrawMixture();
    // 2^32 + 1 has the same low 32 bits as 1, so a seed cut to 32 bits would replay low.
    Random::InitSeed((std::uint64_t{1} << 32) + 1);
    EXPECT_NE(DrawMixture(), low) << "a seed is not cut to 32 bits";
    Random::InitState(1);
    EXPECT_EQ(DrawMixture(), low) << "small seeds play as they always did";
    // -5 has to act as 4294967291, its unsigned 32-bit form. Widened to 64 bits with its sign it
    // would be another seed.
    Random::InitState(-5);
    const auto negative = DrawMixture();
    Random::InitSeed(static_cast<std::uint32_t>(-5));
    EXPECT_EQ(DrawMixture(), negative);
}

TEST(Random, DrawsTheSameNumbersOnEveryPlatform) {
    // Pinned: a replay recorded on one machine must play the same on another.
    Random::InitState(12345);
    // A change to the seeding, the generator or the way Range maps a draw onto 0..999 shows up as
    // a different list.
    const std::vector<int> expected = {538, 581, 478, 941, 295, 117, 336, 802};
    std::vector<int> draws;
    for (std::size_t i = 0; i < expected.size(); ++i) draws.push_back(Random::Range(0, 1000));
    EXPECT_EQ(draws, expected);
}

TEST(Random, StateRestoresTheStream) {
    Random::InitState(7);
    const RandomGenerator::State saved = Random::GetState();
    const auto first = DrawMixture();
    Random::SetState(saved);
    EXPECT_EQ(DrawMixture(), first);
}

TEST(RandomGenerator, IsIndependentOfTheGlobalStream) {
    RandomGenerator own(99);
    RandomGenerator twin(99);
    Random::InitState(1);
    std::vector<int> interleaved;
    std::vector<int> alone;
    for (int i = 0; i < 20; ++i) {
        interleaved.push_back(own.Range(0, 1000));
        // The result is dropped on purpose: the call only moves the global stream between own's
        // draws, which would make interleaved differ from alone if they shared state.
        Random::Range(0, 1000);
        alone.push_back(twin.Range(0, 1000));
    }
    EXPECT_EQ(interleaved, alone);
    // Seeds drawn from the global stream follow its seed.
    Random::InitState(5);
    const std::uint32_t seed = Random::NextSeed();
    Random::InitState(5);
    EXPECT_EQ(Random::NextSeed(), seed);
}

TEST(RandomRange, IntegerRangesExcludeTheMaximum) {
    struct Case {
        int min;
        int max;
    };
    // INT_MIN to INT_MAX spans 4294967295, more than an int holds. The empty {5, 5} and the
    // reversed {5, 3} must both give min, here 5.
    constexpr Case cases[] = {{0, 5}, {-3, 3}, {5, 6}, {INT_MIN, INT_MAX}, {5, 5}, {5, 3}};
    Random::InitState(3);
    for (auto [min, max] : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(min, max);
            if (max > min) {
                EXPECT_GE(value, min);
                EXPECT_LT(value, max);
            } else {
                EXPECT_EQ(value, min);
            }
            seen.insert(value);
        }
        // Only narrow ranges must show all their values: {-3, 3} has to yield the six from -3 to
        // 2. The widths are taken in long long because max - min would overflow an int for the
        // widest case.
        if (max > min && static_cast<long long>(max) - min <= 10) {
            EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(max) - min) << min << ".." << max;
        }
    }
}

TEST(RandomRange, FloatRangesReachBothEnds) {
    // These seeds make the first draw the lowest and the highest one a float draw can be.
    Random::InitState(3054910);
    EXPECT_EQ(Random::Value(), 0.0f);
    // Seeded again because only the first draw is the extreme one, and Value has used it up. The
    // comparison is exact, so rounding may neither miss the end nor pass it.
    Random::InitState(3054910);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    Random::InitState(19333426);
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::InitState(19333426);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);

    Random::InitState(11);
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Range(-2.5f, 4.0f);
        EXPECT_GE(value, -2.5f);
        EXPECT_LE(value, 4.0f);
        // With the ends swapped a float range still draws between them, unlike the integer range,
        // which returns min.
        const float reversed = Random::Range(1.0f, 0.9f);
        EXPECT_GE(reversed, 0.9f);
        EXPECT_LE(reversed, 1.0f);
    }
}

TEST(Random, TheEffectsStreamIsSeededWithTheGameButNeverMovesIt) {
    Random::InitSeed(99);
    const auto untouched = DrawMixture();

    Random::InitSeed(99);
    std::vector<float> effects;
    for (int i = 0; i < 50; ++i) effects.push_back(Random::Effects().Range(0.0f, 1.0f));
    EXPECT_EQ(DrawMixture(), untouched) << "effects drew from the simulation's stream";

    // InitSeed must restart the effects stream as well; otherwise these 50 draws would continue
    // the earlier ones.
    Random::InitSeed(99);
    std::vector<float> again;
    for (int i = 0; i < 50; ++i) again.push_back(Random::Effects().Range(0.0f, 1.0f));
    EXPECT_EQ(again, effects) << "the seed fixes the effects too";

    Random::InitSeed(99);
    std::vector<float> simulation;
    for (int i = 0; i < 50; ++i) simulation.push_back(Random::Range(0.0f, 1.0f));
    EXPECT_NE(simulation, effects) << "the two streams are not the same numbers";
}

TEST(RandomShapes, FillTheirShapesEvenly) {
    constexpr int draws = 20000;
    Random::InitState(21);
    int innerCircle = 0;
    int innerBall = 0;
    Vector3 sphereSum(0.0f);
    for (int i = 0; i < draws; ++i) {
        const Vector2 inCircle = Random::InsideUnitCircle();
        ASSERT_LE(glm::length(inCircle), 1.0f);
        // Adds 1 or 0. A radius drawn evenly from 0 to 1 would put half the points in here instead
        // of a quarter.
        innerCircle += glm::length(inCircle) < 0.5f;
        const Vector3 inBall = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(inBall), 1.0f);
        innerBall += glm::length(inBall) < 0.5f;
        const Vector3 onSphere = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        sphereSum += onSphere;
    }
    // Uniform over area and volume: a quarter of the disc and an eighth of the ball lie within half the radius.
    EXPECT_NEAR(static_cast<float>(innerCircle) / draws, 0.25f, 0.015f);
    // The standard error is sqrt(0.125 * 0.875 / 20000), about 0.0023, so the tolerance is some
    // four of them. The fixed seed makes the outcome repeat.
    EXPECT_NEAR(static_cast<float>(innerBall) / draws, 0.125f, 0.01f);
    // Directions that favour no side nearly cancel: the mean of 20000 unit vectors has a length
    // around 1 / sqrt(20000), or 0.007.
    EXPECT_LT(glm::length(sphereSum / static_cast<float>(draws)), 0.02f);
}

} // namespace
} // namespace Engine
