/*
 * Compares ToShortString with a table of values and texts running from zero and negatives up to
 * the 64-bit maximum.
 */
#include "game/infrastructure/ShortNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Utils::ToShortString;

struct ShortCase {
    std::int64_t value;
    const char* text;
};

// Values below 10000, negatives included, stay in full. Above that, digits are dropped: 9999999
// gives 9M, not 10M.
constexpr ShortCase kShortCases[] = {
    {0, "0"},
    {-7, "-7"},
    {-123456, "-123456"},
    {9999, "9999"},
    {10000, "10K"},
    {12345, "12K"},
    {999999, "999K"},
    {1000000, "1M"},
    {1234567, "1M"},
    {9999999, "9M"},
    {12345678, "12M"},
    {1000000000, "1B"},
    {std::numeric_limits<int>::max(), "2B"},
    {1000000000000, "1t"},
    {std::numeric_limits<std::int64_t>::max(), "9Q"},
};

TEST(ToShortString, CutsDigitsAboveTenThousandWithoutRounding) {
    for (auto [value, text] : kShortCases) EXPECT_EQ(ToShortString(value), text) << value;
}

} // namespace
