// The web build writes floats with its own std::to_chars (cmake/web/cxx/WebFloatCharconv.h); records saved in a
// browser must read as a desktop's do, so it must write exactly what the full library writes.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

// The header's overloads under another name, beside the full library's own.
#define to_chars leashbound_web_to_chars
#include "cmake/web/cxx/WebFloatCharconv.h"
#undef to_chars

namespace {

std::string Full(float value, bool scientific) {
    char text[64];
    const auto end = scientific ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                                : std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating null, so the returned end pointer alone marks where the text
    // stops.
    return std::string(text, end.ptr);
}

std::string Web(float value, bool scientific) {
    char text[64];
    const auto end = scientific ? std::leashbound_web_to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                                : std::leashbound_web_to_chars(text, text + sizeof text, value);
    EXPECT_EQ(end.ec, std::errc{});
    return std::string(text, end.ptr);
}

// Compares text rather than numbers, so 0 and -0 count as different and a longer spelling of the
// same value fails. A mismatch ends this call only; the caller's loop goes on to its next value.
void ExpectSame(float value) {
    for (const bool scientific : {false, true}) {
        ASSERT_EQ(Web(value, scientific), Full(value, scientific)) << "value " << value << (scientific ? " scientific" : "");
    }
}

} // namespace

TEST(WebFloatCharconv, WritesWhatTheFullLibraryWrites) {
    // Covers both zeros, the smallest subnormal (1e-45f), the largest finite float and the
    // infinities. 16777217 is 2^24 + 1, which a float cannot hold, so it is stored and written as
    // 16777216.
    const float cases[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.5f, 100.0f, 1e7f, 96370000.0f, 12345678.0f, 16777217.0f,
                           11991880704.0f, 1e-5f, 0.001f, 1.17549435e-38f, 1e-45f, 3.4028235e38f, -2.2600050f,
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const float value : cases) ExpectSame(value);
}

TEST(WebFloatCharconv, WritesEveryKindOfFloatAsTheFullLibrary) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> gameRange(-1000.0f, 1000.0f);
    for (int index = 0; index < 100000; ++index) {
        const std::uint32_t bits = random();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // Random bits can form a NaN or an infinity; both are skipped here.
        if (std::isfinite(value)) ExpectSame(value);
        ExpectSame(gameRange(random));
        // Rounding gives whole numbers, which random fractions would seldom hit.
        ExpectSame(std::round(gameRange(random)));
    }
}

TEST(WebFloatCharconv, RefusesABufferTooShort) {
    // "123.456" needs seven characters. On overflow the result must point at the buffer's end, as
    // the standard function's does.
    char text[4];
    const auto result = std::leashbound_web_to_chars(text, text + sizeof text, 123.456f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}
