/*
 * Draws interface elements through the real renderer into an offscreen window and checks the
 * pixels that come out. The fixture builds a UiScene of the window's size and attaches the
 * renderer and overlay to its render system. Each test adds elements, calls Frame once, and then
 * probes points chosen to lie well inside or outside a shape. Without a canvas scaler, element
 * coordinates are window pixels.
 */
#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextures.h"
#include "tests/engine/render/OffscreenContext.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

// What the screen shows; Image alone is the interface's image here.
using Picture = Engine::Image;

constexpr std::array<int, 3> kBlack{0, 0, 0};
constexpr std::array<int, 3> kRed{255, 0, 0};
constexpr std::array<int, 3> kGreen{0, 255, 0};

// A world drawn into an offscreen window through the render system, interface and all.
class UiRendererTest : public Engine::Testing::OffscreenContext {
protected:
    void SetUp() override {
        OffscreenContext::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // renderer would be initialized with its setup incomplete.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(_renderer.Initialize());
        ASSERT_TRUE(_overlay.Initialize());
        _scene = std::make_unique<Testing::UiScene>(_pixels);
        _scene->world.System<RenderSystem>().Attach(&_renderer, &_overlay);
    }

    void TearDown() override {
        // The scene's render system was given pointers to the renderer and the overlay, so the
        // scene goes first, before the base tears down its part.
        _scene.reset();
        OffscreenContext::TearDown();
    }

    // With no camera the scene clears to black, so only the interface shows.
    Picture Frame() {
        // The step has to come before the capture, which reads what that step has drawn.
        _scene->Step();
        return Capture();
    }

    Renderer _renderer;
    Overlay _overlay;
    std::unique_ptr<Testing::UiScene> _scene;
};

TEST_F(UiRendererTest, InvertedMasksShowTheDarkeningAroundTheirHoles) {
    const Vector2 screen(_pixels);
    auto& hole = _scene->Add<Image>("hole", {20, 20}, {60, 60});
    hole.GetSceneObject().AddComponent<Mask>().SetInverted(true);
    auto& secondHole = _scene->Add<Image>("second hole", hole.GetTransform(), {0, 0}, {60, 60});
    // SetPosition works in world space, so this hole covers (100, 200) to (160, 260) although its
    // parent is the first hole.
    secondHole.GetTransform().SetPosition({100.0f, 200.0f, 0.0f});
    secondHole.GetSceneObject().AddComponent<Mask>().SetInverted(true);
    // As a descendant of both masks the darkness is cut by both.
    auto& darkness = _scene->Add<Image>("darkness", secondHole.GetTransform(), {0, 0}, {1, 1});
    // A negative margin pushes each side out by a screen height, so the darkness reaches far
    // beyond the small hole that is its parent.
    darkness.GetRectTransform().Stretch(-screen.y);
    darkness.SetColor(Color::Red);

    const Picture image = Frame();
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(50, 50), kBlack, 1)) << "first hole";
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(130, 230), kBlack, 1)) << "second hole";
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(10, 10), kRed, 1));
    // This point shares the second hole's x range but lies below its bottom edge at 200.
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(130, 150), kRed, 1));
}

TEST_F(UiRendererTest, SpritesComeFromTheUploadedAtlasTinted) {
    auto& circle = _scene->Add<Image>("circle", {20, 20}, {100, 100});
    circle.SetSprite(&SpriteAtlas::Default().Get(SpriteShape::Circle));
    circle.SetColor(Color::Green);
    auto& text = _scene->Add<Text>("label", {0, 200}, {180, 60});
    text.SetText("<color=#ff0000>WWW</color>");
    text.SetFontSize(40);

    const Picture image = Frame();
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(70, 70), kGreen, 2)) << "the circle's middle";
    // The circle has its centre at 70 and a radius of 50. This point is 48 away on both axes,
    // about 68 in all, so only an untransparent corner would colour it.
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(22, 22), kBlack, 2)) << "outside the circle in its corner";
    int red = 0;
    for (int y = 200; y < 260; ++y) {
        // Counts clearly red pixels within the label's rectangle; the loose thresholds avoid
        // depending on exact glyph shapes or smoothed edges.
        for (int x = 0; x < 180; ++x) red += image.At(x, y)[0] > 128 && image.At(x, y)[1] < 64 ? 1 : 0;
    }
    EXPECT_GT(red, 100) << "the label drew its red run";
}

TEST_F(UiRendererTest, AGamesOwnPictureIsUploadedOnFirstUseAndDrawnUntinted) {
    // Left half red, right half green: a sprite of the right half shows green only.
    UiTextures::Picture picture;
    picture.width = 4;
    picture.height = 2;
    picture.smooth = false;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool left = x < 2;
            // Rows follow one another with four bytes per pixel, 32 bytes for 4 x 2.
            picture.rgba.insert(picture.rgba.end(), {std::uint8_t(left ? 255 : 0), std::uint8_t(left ? 0 : 255), 0, 255});
        }
    }
    const int texture = UiTextures::Add(std::move(picture));
    ASSERT_GT(texture, kAtlasTexture);
    // 3 x 3 pixels would need 36 bytes and the list is empty.
    EXPECT_EQ(UiTextures::Add(UiTextures::Picture{3, 3, {}, true}), -1) << "pixels that do not fill the size";
    // The image is given this sprite's address, and the scene lives until TearDown, after the
    // locals of the test body are gone. Static storage outlasts both.
    static Sprite rightHalf;
    rightHalf.texture = texture;
    rightHalf.uv = ScreenRect{0.5f, 0.0f, 0.5f, 1.0f};
    rightHalf.size = {2.0f, 2.0f};
    auto& image = _scene->Add<Image>("picture", {20, 20}, {100, 100});
    image.SetSprite(&rightHalf);

    const Picture shown = Frame();
    // Near the left edge of the square, this point would be red if the whole picture were drawn
    // instead of its right half.
    EXPECT_TRUE(Engine::Testing::NearColor(shown.At(30, 30), kGreen, 2));
    EXPECT_TRUE(Engine::Testing::NearColor(shown.At(110, 110), kGreen, 2));
}

} // namespace
} // namespace Engine::UI
