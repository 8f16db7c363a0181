/*
 * Draws through an Overlay into an offscreen window and reads the pixels back to check placement,
 * texturing, blending, text, masks and the saved picture. SetUp clears to opaque black and opens
 * the first frame with Begin, so a test only draws and then calls Finish, which ends the frame and
 * captures it. A test that wants another frame has to clear and call Begin itself. The base
 * fixture's TearDown also fails a test whose drawing left a GL error.
 */
#include "engine/render/Overlay.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/base/Log.h"
#include "tests/engine/render/OffscreenContext.h"

namespace Engine {
namespace {

constexpr std::array<int, 3> kBlack{0, 0, 0};
constexpr std::array<int, 3> kRed{255, 0, 0};

class OverlayTest : public Testing::OffscreenContext {
protected:
    void SetUp() override {
        OffscreenContext::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // overlay would be initialised with no open window.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(_overlay.Initialize());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        _overlay.Begin(_pixels);
    }

    Image Finish() {
        _overlay.End();
        return Capture();
    }

    ScreenRect Screen() const { return {0.0f, 0.0f, static_cast<float>(_pixels.x), static_cast<float>(_pixels.y)}; }

    Overlay _overlay;
};

TEST_F(OverlayTest, QuadFillsItsPixelRectangleFromTheBottomLeft) {
    _overlay.DrawQuad({10.0f, 20.0f, 30.0f, 40.0f}, kFullTexture, Color::Red);
    const Image image = Finish();
    struct Case {
        int x, y;
        bool inside;
    };
    // The quad covers columns 10 to 39 and rows 20 to 59, so 40 and 60 are the first pixels
    // outside. The last point lies where the quad would be if y were measured from the top: at a
    // height of 320 that is rows 260 to 299, and the probe is at 280.
    const Case cases[] = {{10, 20, true}, {39, 59, true}, {25, 40, true}, {9, 20, false},
                          {10, 19, false}, {40, 59, false}, {39, 60, false}, {25, _pixels.y - 40, false}};
    for (const Case& point : cases) {
        EXPECT_TRUE(Testing::NearColor(image.At(point.x, point.y), point.inside ? kRed : kBlack, 1))
            << point.x << ", " << point.y;
    }
}

TEST_F(OverlayTest, UvRegionsAreMeasuredFromTheTextureTopLeft) {
    // Two by two: red and green on the top row, blue and white below.
    constexpr std::uint8_t kTexels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureId texture = _overlay.CreateTexture(2, 2, kTexels, false);
    ASSERT_NE(texture, kNoTexture);
    EXPECT_EQ(_overlay.TextureSize(texture), Vector2Int(2, 2));
    // u from 0.5 to 1 and v from 0 to 0.5 select the top-right texel, green; the next quad takes
    // the bottom-left one, blue.
    _overlay.DrawQuad({0.0f, 0.0f, 20.0f, 20.0f}, {0.5f, 0.0f, 0.5f, 0.5f}, Color::White, texture);
    _overlay.DrawQuad({20.0f, 0.0f, 20.0f, 20.0f}, {0.0f, 0.5f, 0.5f, 0.5f}, Color::White, texture);
    _overlay.DrawQuad({40.0f, 0.0f, 20.0f, 20.0f}, kFullTexture, Color::White, texture);
    const Image image = Finish();
    EXPECT_TRUE(Testing::NearColor(image.At(10, 10), {0, 255, 0}, 1));
    EXPECT_TRUE(Testing::NearColor(image.At(30, 10), {0, 0, 255}, 1));
    EXPECT_TRUE(Testing::NearColor(image.At(45, 15), {255, 0, 0}, 1));   // top-left of the whole texture
    EXPECT_TRUE(Testing::NearColor(image.At(55, 5), {255, 255, 255}, 1));
}

TEST_F(OverlayTest, TranslucentColoursBlendAndTexturesBatchByTexture) {
    _overlay.DrawQuad(Screen(), kFullTexture, Color::White.WithAlpha(0.5f));
    _overlay.DrawQuad({0.0f, 0.0f, 10.0f, 10.0f}, kFullTexture, Color::Red);
    const Image image = Finish();
    // Both quads use the default texture, so they join into one draw call, and the later one still
    // lands on top.
    EXPECT_EQ(_overlay.DrawCalls(), 1);
    // White at half alpha over black gives 0.5 * 255, about 128.
    EXPECT_TRUE(Testing::NearColor(image.At(50, 50), {128, 128, 128}, 2));
    EXPECT_TRUE(Testing::NearColor(image.At(5, 5), kRed, 1));
}

TEST_F(OverlayTest, TextDrawsInsideItsMeasuredBlock) {
    const Vector2 origin(20.0f, 100.0f);
    const Vector2 size = _overlay.MeasureText("Level 7", 32.0f);
    ASSERT_GT(size.x, 0.0f) << "no font";
    _overlay.DrawText("Level 7", origin, 32.0f, Color::White);
    const Image image = Finish();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Skips the background and faint glyph edges. The margin of 2 pixels below allows for
            // glyphs that reach slightly past the measured block.
            if (image.At(x, y)[0] < 64) continue;
            const bool within = x >= origin.x - 2 && x <= origin.x + size.x + 2 && y >= origin.y - 2 &&
                                y <= origin.y + size.y + 2;
            ++(within ? inside : outside);
        }
    }
    // Without this, a picture with no text at all would pass the outside check.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(OverlayTest, MasksClipToTheirShapeOrOutsideItAndNest) {
    const float half = static_cast<float>(_pixels.x) / 2.0f;
    const ScreenRect hole{20.0f, 20.0f, 20.0f, 20.0f};   // inside the left half
    // Reads the red channel at three spots: the left half outside the hole, inside the hole, and
    // the right half. At a width of 180, half is 90 and the third spot is at x = 100.
    const auto probe = [&](const Image& image) {
        return std::array<bool, 3>{image.At(10, 10)[0] > 128, image.At(30, 30)[0] > 128,
                                   image.At(static_cast<int>(half) + 10, 10)[0] > 128};
    };
    // Left half as the shape, a full-screen red quad as the content.
    _overlay.BeginMask();
    _overlay.DrawQuad({0.0f, 0.0f, half, Screen().height});
    _overlay.EndMaskShape();
    _overlay.DrawQuad(Screen(), kFullTexture, Color::Red);
    _overlay.EndMask();
    EXPECT_EQ(probe(Finish()), (std::array<bool, 3>{true, true, false})) << "mask";

    // Finish ended the frame, so a new one is begun, and the old red is wiped first because probe
    // would read it as drawn.
    glClear(GL_COLOR_BUFFER_BIT);
    _overlay.Begin(_pixels);
    _overlay.BeginMask(true);
    _overlay.DrawQuad(hole);
    _overlay.EndMaskShape();
    _overlay.DrawQuad(Screen(), kFullTexture, Color::Red);
    _overlay.EndMask();
    EXPECT_EQ(probe(Finish()), (std::array<bool, 3>{true, false, true})) << "inverted mask";

    glClear(GL_COLOR_BUFFER_BIT);
    _overlay.Begin(_pixels);
    _overlay.BeginMask();
    _overlay.DrawQuad({0.0f, 0.0f, half, Screen().height});
    _overlay.EndMaskShape();
    // Opened while the outer mask is still active, so the content has to lie in the left half and
    // also outside the hole.
    _overlay.BeginMask(true);
    _overlay.DrawQuad(hole);
    _overlay.EndMaskShape();
    _overlay.DrawQuad(Screen(), kFullTexture, Color::Red);
    _overlay.EndMask();
    EXPECT_EQ(_overlay.MaskDepth(), 1);
    // Back inside the outer mask alone: the hole is drawable again, the right half still is not.
    _overlay.DrawQuad(hole, kFullTexture, Color::Red);
    _overlay.EndMask();
    EXPECT_EQ(probe(Finish()), (std::array<bool, 3>{true, true, false})) << "nested masks";
}

TEST_F(OverlayTest, MaskShapesIgnoreSeeThroughTexels) {
    // Opaque on the left texel, clear on the right one: only the left half of the shape counts.
    constexpr std::uint8_t kTexels[] = {255, 255, 255, 255, 255, 255, 255, 0};
    const TextureId texture = _overlay.CreateTexture(2, 1, kTexels, false);
    _overlay.BeginMask();
    // Stretched to 40 pixels, the opaque texel covers x 0 to 19 and the clear one 20 to 39, which
    // puts one probe in each.
    _overlay.DrawQuad({0.0f, 0.0f, 40.0f, 40.0f}, kFullTexture, Color::White, texture);
    _overlay.EndMaskShape();
    _overlay.DrawQuad(Screen(), kFullTexture, Color::Red);
    _overlay.EndMask();
    const Image image = Finish();
    EXPECT_TRUE(Testing::NearColor(image.At(10, 20), kRed, 1));
    EXPECT_TRUE(Testing::NearColor(image.At(30, 20), kBlack, 1));
}

TEST_F(OverlayTest, UnbalancedMaskCallsAreReportedAndIgnored) {
    ScopedLogCapture log;
    // Neither call has a mask to end. The later report of exactly 1 open mask shows that they did
    // not disturb the depth.
    _overlay.EndMask();
    _overlay.EndMaskShape();
    _overlay.BeginMask();
    _overlay.DrawQuad({0.0f, 0.0f, 10.0f, 10.0f});
    _overlay.EndMaskShape();
    _overlay.DrawQuad({0.0f, 0.0f, 10.0f, 10.0f}, kFullTexture, Color::Red);
    const Image image = Finish();
    EXPECT_TRUE(log.Contains("EndMask without BeginMask"));
    EXPECT_TRUE(log.Contains("EndMaskShape without BeginMask"));
    EXPECT_TRUE(log.Contains("ended with 1 mask(s) open"));
    EXPECT_TRUE(Testing::NearColor(image.At(5, 5), kRed, 1));
}

TEST_F(OverlayTest, ScreenshotFileStartsWithTheTopRow) {
    _overlay.DrawQuad({0.0f, static_cast<float>(_pixels.y) - 10.0f, 10.0f, 10.0f}, kFullTexture, Color::Red);
    const Image image = Finish();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "leashbound-overlay-test.png";
    ASSERT_TRUE(Screenshot::SavePng(image, path));
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* png = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(Vector2Int(width, height), _pixels);
    EXPECT_EQ(png[0], 255);   // the first texel of the file is the red top-left corner
    EXPECT_EQ(png[1], 0);
    // The red byte of the first pixel in the last row, at 4 bytes per pixel because stbi_load was
    // asked for 4 channels. It is the black bottom-left corner, so the bottom-up image was flipped
    // on saving.
    EXPECT_EQ(png[(static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(width)) * 4], 0);
    stbi_image_free(png);
    std::filesystem::remove(path);
}

} // namespace
} // namespace Engine
