/*
 * Checks that hex text is parsed strictly and that colour blending clamps its factor. Text in a
 * wrong form gives an empty optional rather than a default colour.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <optional>

namespace Engine {
namespace {

TEST(Color, ParsesHexText) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // The hex byte 80 is 128, hence 128 / 255. Six digits leave alpha at 1, eight set it, and
    // other lengths, a missing # or a trailing space are refused.
    const Case cases[] = {
        {"#ff8000", Color(1, 128 / 255.0f, 0, 1)},
        {"#FF800080", Color(1, 128 / 255.0f, 0, 128 / 255.0f)},
        {"#000000", Color::Black},
        {"#ffffff00", Color::White.WithAlpha(0)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"ff8000", std::nullopt},
        {"#ff800", std::nullopt},
        {"#ff80000", std::nullopt},
        {"#ff80000080", std::nullopt},
        {"#gg0000", std::nullopt},
        {"#ff8000 ", std::nullopt},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(Color::FromHex(text), color) << '"' << text << '"';
}

TEST(Color, LerpClampsAndBlendsEveryChannel) {
    EXPECT_EQ(Lerp(Color::Black, Color::White, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Alpha is blended like the other channels: a quarter of the way from 0 to 1 is 0.25.
    EXPECT_EQ(Lerp(Color::Clear, Color::Red, 0.25f), Color(0.25f, 0, 0, 0.25f));
    EXPECT_EQ(Lerp(Color::Black, Color::White, 2.0f), Color::White);
    EXPECT_EQ(Lerp(Color::Black, Color::White, -1.0f), Color::Black);
}

} // namespace
} // namespace Engine
