/*
 * Checks the quads an Image produces for its different types, by setting it up in a UiScene,
 * drawing, and comparing corners and, in places, texture coordinates. The number of quads matters
 * as much as their shape: parts with no area are left out, so an empty fill yields none and a
 * squeezed sliced image loses its middle column. Positions equal pixels in these scenes, so the
 * expected corners can be read straight from the rectangle's size.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/ui/SpriteAtlas.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Corners = std::array<Vector2, 4>;
using Testing::UiScene;

// Compares within a thousandth of a pixel, since the radial corners come from trigonometry. The
// order of corners is part of the check; what names the table row in a failure.
void ExpectCorners(const Corners& actual, const Corners& expected, const std::string& what) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << what << " corner " << i;
    }
}

// A scene with one 100 x 100 filled image, so fractions read as percentages of a side. The image
// lives in the scene, so scene has to be declared first: members are initialised in the order of
// declaration.
struct Filled {
    UiScene scene;
    Image& image = scene.Add<Image>("fill", {0, 0}, {100, 100});
    Filled() { image.SetType(ImageType::Filled); }
    // Draws afresh on each call, so it reflects the settings made just before.
    const std::vector<UiDrawList::Quad>& Quads() { return scene.Draw().Quads(); }
};

TEST(Image, LinearFillsCoverTheirFractionFromTheirOrigin) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        Corners corners;   // bottom-left, bottom-right, top-right, top-left
    };
    const Case cases[] = {
        {"half from the left", FillMethod::Horizontal, FillOrigin::Left, 0.5f, {{{0, 0}, {50, 0}, {50, 100}, {0, 100}}}},
        {"half from the right", FillMethod::Horizontal, FillOrigin::Right, 0.5f, {{{50, 0}, {100, 0}, {100, 100}, {50, 100}}}},
        {"quarter from the bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.25f, {{{0, 0}, {100, 0}, {100, 25}, {0, 25}}}},
        {"quarter from the top", FillMethod::Vertical, FillOrigin::Top, 0.25f, {{{0, 75}, {100, 75}, {100, 100}, {0, 100}}}},
    };
    Filled filled;
    // A sprite is needed for the texture check after the loop, which measures against the sprite's
    // own area of the atlas.
    const Sprite& sprite = SpriteAtlas::Default().Get(SpriteShape::Circle);
    filled.image.SetSprite(&sprite);
    for (const Case& c : cases) {
        filled.image.SetFillMethod(c.method);
        filled.image.SetFillOrigin(c.origin);
        filled.image.SetFillAmount(c.amount);
        const auto& quads = filled.Quads();
        // Stops the test before the first quad is indexed, should a fill come out empty.
        ASSERT_EQ(quads.size(), 1u) << c.name;
        ExpectCorners(quads[0].corners, c.corners, c.name);
    }
    // The texture is cut the same way, not squeezed: the left half of the sprite.
    filled.image.SetFillMethod(FillMethod::Horizontal);
    filled.image.SetFillOrigin(FillOrigin::Left);
    filled.image.SetFillAmount(0.5f);
    const auto& uvs = filled.Quads()[0].uvs;
    EXPECT_NEAR(uvs[1].x, sprite.uv.x + sprite.uv.width * 0.5f, 1e-6f);
    // Texture v grows downwards while screen y grows upwards, so the bottom edge of the quad takes
    // uv.y plus the height.
    EXPECT_NEAR(uvs[0].y, sprite.uv.y + sprite.uv.height, 1e-6f) << "the bottom-left corner samples the sprite's bottom";

    filled.image.SetFillAmount(0.0f);
    EXPECT_TRUE(filled.Quads().empty());
    // Amounts above 1 are held at 1.
    filled.image.SetFillAmount(1.7f);
    EXPECT_EQ(filled.image.GetFillAmount(), 1.0f);
}

// The fill turns about the centre from its origin, one quad for each quarter it has entered. An
// eighth is 45 degrees and just reaches the corner, so the last point is repeated and the quad
// becomes a triangle. Three eighths is one whole quarter and such a triangle. A sixth is 60
// degrees: from the left it passes the corner and meets the top edge 50 / tan 60, about 28.9, left
// of the centre, at x = 21.1.
TEST(Image, RadialFillSweepsQuarterQuadsRoundTheCentre) {
    struct Case {
        const char* name;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Corners> quads;   // centre first, then round the edge
    };
    const Case cases[] = {
        {"an eighth: a triangle to the corner", FillOrigin::RadialBottom, true, 0.125f, {{{{50, 50}, {50, 0}, {0, 0}, {0, 0}}}}},
        {"a quarter clockwise from the bottom", FillOrigin::RadialBottom, true, 0.25f, {{{{50, 50}, {50, 0}, {0, 0}, {0, 50}}}}},
        {"three eighths: past the corner", FillOrigin::RadialBottom, true, 0.375f,
         {{{{50, 50}, {50, 0}, {0, 0}, {0, 50}}}, {{{50, 50}, {0, 50}, {0, 100}, {0, 100}}}}},
        {"half clockwise from the bottom", FillOrigin::RadialBottom, true, 0.5f,
         {{{{50, 50}, {50, 0}, {0, 0}, {0, 50}}}, {{{50, 50}, {0, 50}, {0, 100}, {50, 100}}}}},
        {"a quarter anticlockwise from the bottom", FillOrigin::RadialBottom, false, 0.25f,
         {{{{50, 50}, {50, 0}, {100, 0}, {100, 50}}}}},
        {"a quarter clockwise from the top", FillOrigin::RadialTop, true, 0.25f, {{{{50, 50}, {50, 100}, {100, 100}, {100, 50}}}}},
        {"a sixth clockwise from the left", FillOrigin::RadialLeft, true, 1.0f / 6.0f,
         {{{{50, 50}, {0, 50}, {0, 100}, {50.0f - 50.0f / 1.7320508f, 100}}}}},
    };
    Filled filled;
    filled.image.SetFillMethod(FillMethod::Radial360);
    for (const Case& c : cases) {
        filled.image.SetFillOrigin(c.origin);
        filled.image.SetFillClockwise(c.clockwise);
        filled.image.SetFillAmount(c.amount);
        const auto& quads = filled.Quads();
        // The counts must match before the loop, which uses one index for both lists.
        ASSERT_EQ(quads.size(), c.quads.size()) << c.name;
        for (std::size_t i = 0; i < quads.size(); ++i) ExpectCorners(quads[i].corners, c.quads[i], c.name);
    }
    filled.image.SetFillAmount(1.0f);
    EXPECT_EQ(filled.Quads().size(), 4u) << "a full dial is four quarters";
}

TEST(Image, SlicedImageKeepsItsBordersAtAnySize) {
    UiScene scene;
    Image& panel = scene.Add<Image>("panel", {0, 0}, {300, 100});
    const Sprite& rounded = SpriteAtlas::Default().Get(SpriteShape::RoundedRectangle);
    // The numbers below rest on this border, so a change to the sprite is reported here first.
    ASSERT_EQ(rounded.border, Vector4(24.0f));
    panel.SetSprite(&rounded);
    panel.SetType(ImageType::Sliced);
    const auto& quads = scene.Draw().Quads();
    ASSERT_EQ(quads.size(), 9u);
    // Pieces run row by row from the bottom left, so 4 is the middle and 8 the top right. The
    // inner edges are at 300 - 24 = 276 and 100 - 24 = 76.
    ExpectCorners(quads[0].corners, {{{0, 0}, {24, 0}, {24, 24}, {0, 24}}}, "bottom-left corner piece");
    ExpectCorners(quads[4].corners, {{{24, 24}, {276, 24}, {276, 76}, {24, 76}}}, "the stretched middle");
    ExpectCorners(quads[8].corners, {{{276, 76}, {300, 76}, {300, 100}, {276, 100}}}, "top-right corner piece");

    // Narrower than both borders: they shrink together and the middle column vanishes.
    panel.GetRectTransform().SetSizeDelta({30, 100});
    const auto& narrow = scene.Draw().Quads();
    ASSERT_EQ(narrow.size(), 6u);
    // The borders want 24 + 24 = 48 of the 30 available, so each is scaled by 30 / 48 to 15. The
    // middle column has no width left, which leaves two columns of three.
    EXPECT_NEAR(narrow[0].corners[1].x, 15.0f, 1e-4f);
}

TEST(Image, PreserveAspectShrinksTowardsThePivot) {
    UiScene scene;
    Image& icon = scene.Add<Image>("icon", {0, 0}, {200, 100});
    icon.SetSprite(&SpriteAtlas::Default().Get(SpriteShape::Star));
    icon.SetPreserveAspect(true);
    // The square star fits 100 x 100 into a 200 x 100 rectangle, and the spare width is taken from
    // the side away from the pivot.
    ExpectCorners(scene.Draw().Quads()[0].corners, {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}, "pivot at the left");
    icon.GetRectTransform().SetPivot({0.5f, 0.5f});
    // Moves the position along with the pivot, so the rectangle still covers 0 to 200 and only the
    // pivot's effect on the shrinking differs.
    icon.GetRectTransform().SetAnchoredPosition({100, 50});
    ExpectCorners(scene.Draw().Quads()[0].corners, {{{50, 0}, {150, 0}, {150, 100}, {50, 100}}}, "pivot in the middle");
}

TEST(Image, WithoutASpriteItIsItsColourOnTheAtlasWhite) {
    UiScene scene;
    Image& block = scene.Add<Image>("block", {0, 0}, {10, 10});
    block.SetColor(Color::Red);
    const auto& quad = scene.Draw().Quads()[0];
    EXPECT_EQ(quad.color, Color::Red);
    EXPECT_EQ(quad.texture, kAtlasTexture);
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (const Vector2& uv : quad.uvs) {
        // A uv at the centre of texel i is (i + 0.5) / width, so scaling it up and taking off 0.5
        // leads back to i.
        const auto texel = atlas.PixelAt(static_cast<int>(uv.x * SpriteAtlas::kWidth - 0.5f),
                                         static_cast<int>(uv.y * SpriteAtlas::kHeight - 0.5f));
        EXPECT_EQ(texel, (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    }
}

} // namespace
} // namespace Engine::UI
