#pragma once
// The short text of a large number in counters: 12345 reads "12K". The balance counters and the
// utility extensions both use it.
#include <cstdint>
#include <string>
#include <string_view>

namespace Utils {

// Below 10000 the number is written in full; above, its leading digits with a suffix per three digits cut.
// Digits are cut, not rounded: 999999 reads "999K", so a counter never shows more than the player has.
inline std::string ToShortString(std::int64_t value) {
    if (value < 10000) return std::to_string(value);
    static constexpr std::string_view kSuffixes[] = {"", "K", "M", "B", "t", "q", "Q", "s",
                                                     "S", "O", "N", "d", "U", "D", "T"};
    const std::string digits = std::to_string(value);
    const size_t group = (digits.size() - 1) / 3;   // at most 6 for 64-bit numbers
    std::string text = digits.substr(0, digits.size() - 3 * group);
    text += kSuffixes[group];
    return text;
}

} // namespace Utils
