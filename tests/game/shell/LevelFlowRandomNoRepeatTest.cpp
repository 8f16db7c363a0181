/*
 * Tests a picker that hands out the numbers below a count in random order, cycle by cycle. A cycle
 * uses up each value once, and the last value of one cycle is held back from the first pick of the
 * next. Seeding the global generator makes the random runs repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "game/infrastructure/RandomNoRepeat.h"

namespace Infrastructure {
namespace {

std::vector<int> Draw(RandomNoRepeat& picker, int picks) {
    std::vector<int> values;
    for (int pick = 0; pick < picks; ++pick) values.push_back(picker.GetAvailable());
    return values;
}

TEST(LevelFlowRandomNoRepeat, EachCycleHandsOutEveryValueOnceAndNeverRepeatsAcrossCycles) {
    for (int count : {2, 3, 5, 8}) {
        for (int seed : {0, 1, 2, 3, 4, 5}) {
            Engine::Random::InitState(seed);
            RandomNoRepeat picker;
            picker.Init(count);
            // Six full cycles, so five borders between cycles are covered.
            const std::vector<int> values = Draw(picker, count * 6);
            for (size_t cycle = 0; cycle < values.size(); cycle += static_cast<size_t>(count)) {
                const std::set<int> seen(values.begin() + static_cast<std::ptrdiff_t>(cycle),
                                         values.begin() + static_cast<std::ptrdiff_t>(cycle) + count);
                // As many different values as picks, with 0 the lowest and count - 1 the highest,
                // means each value came out exactly once.
                EXPECT_EQ(static_cast<int>(seen.size()), count) << "count " << count << " seed " << seed;
                EXPECT_EQ(*seen.begin(), 0);
                EXPECT_EQ(*seen.rbegin(), count - 1);
            }
            // Runs over the whole sequence, so it also compares the last pick of a cycle with the
            // first of the next. The counts start at 2, since a single value has to repeat.
            for (size_t i = 1; i < values.size(); ++i) {
                EXPECT_NE(values[i], values[i - 1]) << "count " << count << " seed " << seed << " at " << i;
            }
        }
    }
}

TEST(LevelFlowRandomNoRepeat, OneValueAlwaysComesOutAndNoneGivesNothing) {
    RandomNoRepeat one;
    one.Init(1);
    EXPECT_EQ(Draw(one, 4), (std::vector<int>{0, 0, 0, 0}));
    RandomNoRepeat none;
    none.Init(0);
    EXPECT_EQ(none.GetAvailable(), RandomNoRepeat::kNone);
    EXPECT_EQ(none.GetAvailableAtId(0), RandomNoRepeat::kNone);
}

TEST(LevelFlowRandomNoRepeat, APositionOutsideWhatTheCycleHoldsGivesNothingInsteadOfReadingPastIt) {
    RandomNoRepeat picker;
    picker.Init(3);
    EXPECT_EQ(picker.GetAvailableAtId(-1), RandomNoRepeat::kNone);
    EXPECT_EQ(picker.GetAvailableAtId(3), RandomNoRepeat::kNone);
    EXPECT_EQ(picker.Available().size(), 3u) << "nothing taken";
    // The list goes from 0, 1, 2 to 0, 1, then to 1, then to empty. The last value is 1, so the
    // next cycle offers 0, 2 at first; place 1 there gives 2, after which the held back 1 returns.
    EXPECT_EQ(picker.GetAvailableAtId(2), 2);
    EXPECT_EQ(picker.GetAvailableAtId(0), 0);
    EXPECT_EQ(picker.GetAvailableAtId(0), 1);
    // A fresh cycle holds back the last value until its first pick, so it has only two places.
    EXPECT_EQ(picker.GetAvailableAtId(2), RandomNoRepeat::kNone);
    EXPECT_EQ(picker.GetAvailableAtId(1), 2);
    EXPECT_EQ(picker.Last(), 2);
    EXPECT_EQ(picker.Available(), (std::vector<int>{0, 1}));
}

// Avoid() affects the opening pick alone: the value still appears later, so three draws give three
// different values.
TEST(LevelFlowRandomNoRepeat, AnAvoidedValueIsNotTheFirstPickButStaysInTheCycle) {
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::InitState(seed);
        RandomNoRepeat picker;
        picker.Init(3);
        picker.Avoid(1);
        const std::vector<int> values = Draw(picker, 3);
        EXPECT_NE(values[0], 1) << seed;
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 3u) << seed;
        picker.Avoid(0);   // the cycle has started: its own rule holds
        EXPECT_NE(picker.GetAvailable(), values[2]) << seed;
    }
}

} // namespace
} // namespace Infrastructure
