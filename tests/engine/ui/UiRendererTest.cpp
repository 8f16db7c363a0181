/*
 * Draws a small interface through the real renderer into an offscreen window and checks the
 * colours that come out. The fixture attaches a renderer and an overlay to the scene's render
 * system, each test builds its elements, and one call then steps a frame and reads the picture
 * back. Sampled points use the layout's coordinates, with y growing upwards.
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
        // A fatal assertion in the base only returns from the base's own SetUp, so without this
        // check the renderer would be initialised with no usable context.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(_renderer.Initialize());
        ASSERT_TRUE(_overlay.Initialize());
        _scene = std::make_unique<Testing::UiScene>(_pixels);
        _scene->world.System<RenderSystem>().Attach(&_renderer, &_overlay);
    }

    void TearDown() override {
        // The scene goes first, while the context it was drawn with still exists. After a failed
        // SetUp the pointer is null and the reset does nothing.
        _scene.reset();
        OffscreenContext::TearDown();
    }

    // With no camera the scene clears to black, so only the interface shows.
    Picture Frame() {
        _scene->Step();
        return Capture();
    }

    Renderer _renderer;
    Overlay _overlay;
    std::unique_ptr<Testing::UiScene> _scene;
};

// The first hole covers 20 to 80 on both axes, so (50, 50) is its middle. The second covers 100 to
// 160 across and 200 to 260 up, with its middle at (130, 230). The red image sits under both
// inverted masks, so it must be missing from each hole and present elsewhere.
TEST_F(UiRendererTest, InvertedMasksShowTheDarkeningAroundTheirHoles) {
    const Vector2 screen(_pixels);
    auto& hole = _scene->Add<Image>("hole", {20, 20}, {60, 60});
    hole.GetSceneObject().AddComponent<Mask>().SetInverted(true);
    auto& secondHole = _scene->Add<Image>("second hole", hole.GetTransform(), {0, 0}, {60, 60});
    // Being a child of the first hole nests the masks; the world position then moves this one
    // clear of its parent.
    secondHole.GetTransform().SetPosition({100.0f, 200.0f, 0.0f});
    secondHole.GetSceneObject().AddComponent<Mask>().SetInverted(true);
    auto& darkness = _scene->Add<Image>("darkness", secondHole.GetTransform(), {0, 0}, {1, 1});
    // The negative inset grows the image past its parent, far enough to cover (10, 10), 90 left of
    // and 190 below the second hole's corner.
    darkness.GetRectTransform().Stretch(-screen.y);
    darkness.SetColor(Color::Red);

    const Picture image = Frame();
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(50, 50), kBlack, 1)) << "first hole";
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(130, 230), kBlack, 1)) << "second hole";
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(10, 10), kRed, 1));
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
    // The circle's middle is (70, 70) and its radius 50; this point is about 68 away, inside the
    // image's square but outside the shape.
    EXPECT_TRUE(Engine::Testing::NearColor(image.At(22, 22), kBlack, 2)) << "outside the circle in its corner";
    int red = 0;
    for (int y = 200; y < 260; ++y) {
        // Loose thresholds count the solid parts of the letters and leave out the darkest edge
        // pixels.
        for (int x = 0; x < 180; ++x) red += image.At(x, y)[0] > 128 && image.At(x, y)[1] < 64 ? 1 : 0;
    }
    EXPECT_GT(red, 100) << "the label drew its red run";
}

} // namespace
} // namespace Engine::UI
