/*
 * Checks text from markup to draw list: parsing colour tags into spans, splitting the visible text
 * into runs, and placing, wrapping and sizing those runs. Parsing is tested as a plain function,
 * while the other cases share the Label fixture and mostly read the runs that its scene draws.
 * Fixed character widths make each expected position simple arithmetic, independent of any font.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

// The parsed colours are dereferenced without a check, so each literal here has to be a valid hex
// colour.
const Color kRed = *Color::FromHex("#ff0000");
const Color kHalfGreen = *Color::FromHex("#00ff0080");
const Color kBlue = *Color::FromHex("#0000ff");

// The spans index the visible text, not the source, and their end is exclusive: in "Get 10 coins"
// the digits take 4 to 6. A nested tag splits the outer span around it, and an unclosed tag runs
// to the end of the text.
struct ParseCase {
    const char* source;
    const char* visible;
    std::vector<RichText::Span> spans;
};

TEST(RichText, TagsBecomeSpansAndAnythingElseStaysText) {
    const ParseCase cases[] = {
        {"plain", "plain", {}},
        {"Get <color=#ff0000>10</color> coins", "Get 10 coins", {{4, 6, kRed}}},
        {"<color=#00ff0080>a<color=#0000ff>b</color>c</color>", "abc", {{0, 1, kHalfGreen}, {1, 2, kBlue}, {2, 3, kHalfGreen}}},
        {"<color=#ff0000>never closed", "never closed", {{0, 12, kRed}}},
        {"<color=red>named</color>", "<color=red>named</color>", {}},
        {"stray</color> close", "stray</color> close", {}},
        {"1 < 2 <b>bold</b>", "1 < 2 <b>bold</b>", {}},
        {"<color=#ff0000></color>", "", {}},
    };
    // Both outputs are reused from case to case, so Parse must replace what the previous call left
    // in them.
    std::string visible;
    std::vector<RichText::Span> spans;
    for (const ParseCase& c : cases) {
        RichText::Parse(c.source, visible, spans);
        EXPECT_EQ(visible, c.visible) << c.source;
        // A fatal check, because the loop below indexes both lists by the length of one.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.source;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].start, c.spans[i].start) << c.source;
            EXPECT_EQ(spans[i].end, c.spans[i].end) << c.source;
            EXPECT_EQ(spans[i].color, c.spans[i].color) << c.source;
        }
    }
}

// With fixed advances a character is half the size wide and a line the size high.
struct Label {
    // Must stay declared before text, whose initializer adds the element to this scene.
    UiScene scene;
    Text& text = scene.Add<Text>("label", {0, 0}, {400, 100});
    // The layout cases read the text's own runs; the shadow has a case of its own.
    Label() {
        text.SetFontSize(20);
        text.SetShadowColor(Color::Clear);
    }
    const UiDrawList& List() { return scene.Draw(); }
    // Copies each run's text into a string, so the result no longer depends on the draw list it
    // was read from.
    std::vector<std::string> Runs() {
        std::vector<std::string> runs;
        const UiDrawList& list = List();
        for (const auto& run : list.TextRuns()) runs.emplace_back(list.TextOf(run));
        return runs;
    }
};

TEST(Text, AShadowRunLiesUnderEachRunAndFadesWithTheText) {
    Label label;
    label.text.SetShadowColor(Text::kDefaultShadowColor);
    label.text.SetText("Get <color=#ff0000>10</color> coins");
    label.text.SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(label.Runs(), (std::vector<std::string>{"Get ", "10", " coins", "Get ", "10", " coins"}))
        << "the shadow is drawn first, under the text";
    const auto& runs = label.List().TextRuns();
    const float offset = Text::kShadowOffset * 20.0f;
    // Runs 0 to 2 are the shadows of runs 3 to 5 in the same order. The shadow's alpha is
    // multiplied by the label's 0.5.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(runs[i].position.x - runs[i + 3].position.x, offset, 1e-3f);
        EXPECT_NEAR(runs[i].color.a, Text::kDefaultShadowColor.a * 0.5f, 1e-3f);
    }
}

TEST(Text, ColourTagsStayInTheStringAndDrawAsColouredRuns) {
    Label label;
    label.text.SetText("Get <color=#ff0000>10</color> coins");
    label.text.SetColor(Color::White.WithAlpha(0.5f));
    EXPECT_EQ(label.text.GetText(), "Get <color=#ff0000>10</color> coins");
    EXPECT_EQ(label.text.GetVisibleText(), "Get 10 coins");
    EXPECT_EQ(label.Runs(), (std::vector<std::string>{"Get ", "10", " coins"}));
    const auto& runs = label.List().TextRuns();
    // Each run starts where the one before it ends: four characters of 10 put "10" at x = 40, and
    // two more put " coins" at 60. The only line sits at the top of the 100 high box, so its
    // bottom is at 80.
    EXPECT_EQ(runs[0].position, Vector2(0.0f, 80.0f));
    EXPECT_EQ(runs[1].position, Vector2(40.0f, 80.0f));
    EXPECT_EQ(runs[2].position, Vector2(60.0f, 80.0f));
    EXPECT_EQ(runs[0].color, Color::White.WithAlpha(0.5f));
    EXPECT_EQ(runs[1].color, kRed.WithAlpha(0.5f)) << "the tag's colour with the label's alpha";
    EXPECT_EQ(runs[1].size, 20.0f);

    // With rich text off the tags are ordinary characters, and the whole string is a single run.
    label.text.SetSupportRichText(false);
    EXPECT_EQ(label.Runs(), (std::vector<std::string>{"Get <color=#ff0000>10</color> coins"}));
}

TEST(Text, AlignmentPlacesTheBlockInItsRectangle) {
    struct Case {
        TextAnchor alignment;
        Vector2 position;   // of "abcd": 40 wide and 20 high in 400 x 100
    };
    // Centring halves the free space, (400 - 40) / 2 = 180 and (100 - 20) / 2 = 40. Right and
    // upper use all of it, 360 and 80.
    constexpr Case cases[] = {{TextAnchor::UpperLeft, {0, 80}},     {TextAnchor::UpperRight, {360, 80}},
                              {TextAnchor::MiddleCenter, {180, 40}}, {TextAnchor::LowerLeft, {0, 0}},
                              {TextAnchor::LowerCenter, {180, 0}},   {TextAnchor::MiddleRight, {360, 40}}};
    Label label;
    label.text.SetText("abcd");
    for (const Case& c : cases) {
        label.text.SetAlignment(c.alignment);
        ASSERT_EQ(label.List().TextRuns().size(), 1u);
        EXPECT_EQ(label.List().TextRuns()[0].position, c.position) << static_cast<int>(c.alignment);
    }
}

TEST(Text, LongLinesWrapAtSpacesAndEachLineAlignsOnItsOwn) {
    Label label;
    // At size 10 a character is 5 wide, so 55 holds 11 characters. "aaa bbb ccc" fills them
    // exactly, while "last line is" would need 60. The space at a wrap belongs to neither line.
    label.text.GetRectTransform().SetSizeDelta({55, 100});
    label.text.SetFontSize(10);
    label.text.SetAlignment(TextAnchor::UpperCenter);
    label.text.SetText("aaa bbb ccc dd\nlast line is long");
    EXPECT_EQ(label.Runs(), (std::vector<std::string>{"aaa bbb ccc", "dd", "last line", "is long"}));
    const auto& runs = label.List().TextRuns();
    EXPECT_EQ(runs[0].position, Vector2(0.0f, 90.0f)) << "a line exactly as wide as the rectangle fits";
    // "dd" is 10 wide, so it starts at (55 - 10) / 2 = 22.5. Lines are 1.2 sizes apart, which
    // takes y from 90 to 78 and then 66.
    EXPECT_EQ(runs[1].position, Vector2(22.5f, 78.0f));
    EXPECT_EQ(runs[2].position, Vector2(5.0f, 66.0f));

    // Without wrapping only the newline in the string still breaks the text.
    label.text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.Runs(), (std::vector<std::string>{"aaa bbb ccc dd", "last line is long"}));
}

TEST(Text, BestFitTakesTheLargestSizeThatFits) {
    Label label;
    label.text.GetRectTransform().SetSizeDelta({100, 50});
    label.text.SetBestFit(true);
    label.text.SetBestFitSizes(10, 40);
    struct Case {
        const char* text;
        int size;
    };
    // For two lines, 22 needs 22 + 26.4 = 48.4 of the 50 high box and 23 would need 50.6. A single
    // "a" would fit at more than 40 and stops at the upper limit. The long sentence wraps at 15
    // into lines of 12 and 13 characters, the wider being 97.5.
    const Case cases[] = {
        {"abcdefghij", 20},   // 10 characters at half the size each fill 100
        {"ab\ncd", 22},       // two lines are 2.2 sizes high
        {"a", 40},
        {"far too long to fit at all", 15},   // wrapped in two lines; at 16 it needs three
        {"abcdefghijklmnopqrstuvwxyz", 10},   // one word wider than the box even at the smallest size
    };
    for (const Case& c : cases) {
        label.text.SetText(c.text);
        EXPECT_EQ(label.text.GetShownFontSize(), c.size) << c.text;
    }
    label.List();
    // The last case is still set, so its run is drawn at the fitted 10 and not at the label's own
    // size of 20.
    EXPECT_EQ(label.List().TextRuns().back().size, 10.0f);
}

TEST(Text, PreferredSizeIsTheUnwrappedText) {
    Label label;
    label.text.SetText("<color=#ff0000>abc</color>\nabcdef");
    // The tags take no room. The longer line gives the width, 6 x 10, and the second line adds 1.2
    // x 20 = 24 to the height.
    EXPECT_EQ(label.text.GetPreferredSize(), Vector2(60.0f, 20.0f + 24.0f));
}

} // namespace
} // namespace Engine::UI
