/*
 * Checks how an added amount is divided among icons: FlyInSplit::Of settles the number of icons
 * from the value, the step and the cap, and AmountOf gives the share of each. Two tables pin exact
 * shares for ordinary and degenerate input, and a sweep then checks that the shares add up to the
 * value.
 */
#include "game/economy/FlyInSplit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using UI::ResourcesView::FlyInSplit;

// Zero icons give an empty list, which is how the tables express that nothing flies.
std::vector<int> AmountsOf(const FlyInSplit& split) {
    std::vector<int> amounts;
    for (int index = 0; index < split.icons; ++index) amounts.push_back(split.AmountOf(index));
    return amounts;
}

TEST(FlyInSplit, OneIconPerStepUpToTheCapWithTheRemainderOnTheLast) {
    struct Case {
        int value;
        int minAddedValueAtOneTime;
        int maxSpawnCount;
        std::vector<int> amounts;
    };
    // A step of 10 would ask for 100 icons, but the cap allows 15: 1000 / 15 is 66, and the last
    // takes 1000 - 14 * 66 = 76.
    const std::vector<int> thousand = [] {
        std::vector<int> amounts(14, 66);
        amounts.push_back(76);
        return amounts;
    }();
    // 25 by 10 rounds up to 3 icons of 25 / 3 = 8, the last taking 9. Exactly 10 stays one icon,
    // 11 becomes two.
    const Case kCases[] = {
        {25, 10, 15, {8, 8, 9}},
        {1000, 10, 15, thousand},
        {5, 10, 15, {5}},
        {10, 10, 15, {10}},
        {11, 10, 15, {5, 6}},
        {1, 10, 15, {1}},
        {3, 1, 15, {1, 1, 1}},
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(AmountsOf(FlyInSplit::Of(test.value, test.minAddedValueAtOneTime, test.maxSpawnCount)), test.amounts)
            << test.value << " by " << test.minAddedValueAtOneTime;
    }
}

TEST(FlyInSplit, NothingFliesForZeroOrLessAndBadTuningNeverDividesByZero) {
    struct Case {
        int value;
        int minAddedValueAtOneTime;
        int maxSpawnCount;
        std::vector<int> amounts;
    };
    // Steps of 0 and -3 act like a step of 1, and a cap of 0 still leaves one icon carrying
    // everything.
    const Case kCases[] = {
        {0, 10, 15, {}},
        {-25, 10, 15, {}},
        {4, 0, 15, {1, 1, 1, 1}},
        {4, -3, 15, {1, 1, 1, 1}},
        {25, 10, 0, {25}},
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(AmountsOf(FlyInSplit::Of(test.value, test.minAddedValueAtOneTime, test.maxSpawnCount)), test.amounts)
            << test.value << " by " << test.minAddedValueAtOneTime << " at most " << test.maxSpawnCount;
    }
}

TEST(FlyInSplit, LandingsAddUpToExactlyTheAddedAmount) {
    for (const auto& [minAdded, maxSpawn] : {std::pair{10, 15}, std::pair{1, 15}, std::pair{7, 3}, std::pair{100, 1}}) {
        // 149 to 151 lie around 10 * 15, past which the cap limits the count. The last value is
        // the largest int, where rounding up with value + step - 1 would overflow.
        for (int value : {1, 2, 9, 10, 99, 149, 150, 151, 1234, 99999, 2147483647}) {
            const FlyInSplit split = FlyInSplit::Of(value, minAdded, maxSpawn);
            // Wider than int, so shares that add up to too much show as a mismatch instead of
            // overflowing.
            long long sum = 0;
            for (int index = 0; index < split.icons; ++index) {
                EXPECT_GT(split.AmountOf(index), 0) << value;
                sum += split.AmountOf(index);
            }
            EXPECT_EQ(sum, value) << value << " by " << minAdded;
            EXPECT_LE(split.icons, maxSpawn) << value;
        }
    }
}

} // namespace
