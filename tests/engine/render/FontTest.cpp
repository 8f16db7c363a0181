/*
 * Checks text measuring and glyph layout through relations that should hold for whatever system
 * font is found, such as longer text being wider, instead of fixed pixel widths. The fixture loads
 * that font anew for each of its tests, while the failure test makes its own Font and needs no
 * system font.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace Engine {
namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path path = Font::FindSystemFont();
        // Skipping in SetUp also keeps the test body from running, so a machine without fonts
        // reports a skip, not a failure.
        if (path.empty()) GTEST_SKIP() << "no system font";
        ASSERT_TRUE(_font.Load(path));
    }

    Font _font;
};

TEST_F(FontTest, MeasuresWidthByTheWidestLineAndHeightByTheLineCount) {
    const float size = 32.0f;
    const Vector2 one = _font.MeasureText("Pets", size);
    const Vector2 longer = _font.MeasureText("Pets and aliens", size);
    const Vector2 twoLines = _font.MeasureText("Pets and aliens\nPets", size);
    EXPECT_NEAR(one.y, size, 0.5f);
    EXPECT_GT(one.x, size);
    EXPECT_GT(longer.x, one.x);
    EXPECT_FLOAT_EQ(twoLines.x, longer.x);
    EXPECT_NEAR(twoLines.y, size + _font.LineHeight(size), 0.01f);
    EXPECT_FLOAT_EQ(_font.MeasureText("", size).x, 0.0f);
}

TEST_F(FontTest, SizesBetweenBakedSizesScaleTheLargerAtlas) {
    const Vector2 baked = _font.MeasureText("Level 12", 32.0f);
    const Vector2 between = _font.MeasureText("Level 12", 30.0f);
    EXPECT_EQ(&_font.AtlasFor(30.0f), &_font.AtlasFor(32.0f));
    // If the text is 128 pixels wide at size 32, it is 128 * 30 / 32 = 120 wide at size 30.
    EXPECT_NEAR(between.x, baked.x * 30.0f / 32.0f, 0.01f);
}

TEST_F(FontTest, LayoutPlacesOneQuadPerVisibleGlyphInsideTheMeasuredBlock) {
    struct Case {
        const char* text;
        std::size_t quads;
    };
    // Spaces and line breaks make no quad, and a multi-byte UTF-8 character makes one, so "caf"
    // plus its two-byte last letter is 4. The cut-off sequence in the last case still yields one
    // quad: 3 letters plus 1 is 4.
    const Case cases[] = {{"A B", 2}, {"caf\xC3\xA9", 4}, {"\xE2\x80\xA6", 1}, {"two\nlines", 8}, {"bad \xC3", 4}};
    const Vector2 origin(100.0f, 50.0f);
    for (const Case& testCase : cases) {
        std::vector<GlyphQuad> quads;
        _font.Layout(testCase.text, origin, 24.0f, quads);
        EXPECT_EQ(quads.size(), testCase.quads) << testCase.text;
        const Vector2 block = _font.MeasureText(testCase.text, 24.0f);
        for (const GlyphQuad& quad : quads) {
            // Glyphs may overhang their advance by a pixel or two.
            EXPECT_GE(quad.rect.x, origin.x - 2.0f) << testCase.text;
            EXPECT_LE(quad.rect.x + quad.rect.width, origin.x + block.x + 2.0f) << testCase.text;
            EXPECT_GE(quad.rect.y, origin.y - 1.0f) << testCase.text;
            EXPECT_LE(quad.rect.y + quad.rect.height, origin.y + block.y + 1.0f) << testCase.text;
            EXPECT_GT(quad.uv.width, 0.0f);
        }
    }
}

TEST(FontLoading, UnreadableFileFailsWithALogLine) {
    ScopedLogCapture log;
    Font font;
    EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_TRUE(log.Contains("Cannot read the font /nonexistent/font.ttf"));
    EXPECT_FLOAT_EQ(font.MeasureText("text", 20.0f).x, 0.0f);
}

} // namespace
} // namespace Engine
