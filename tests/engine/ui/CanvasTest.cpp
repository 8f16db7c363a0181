/*
 * Checks the geometry of a canvas: which canvas counts as the root, what scale factor a scaler
 * gives, and how canvas units map to screen pixels or to the space in front of a camera. The
 * scaler's arithmetic is tested on its own, without a world. The layout cases build a UiScene and
 * step it once the screen or the canvas has changed, so that the positions they read belong to the
 * new setting.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

// One screen and setting with the factor they must give. The width and height ratios blend as
// logarithms weighted by match: 540 x 1920 has ratios 0.5 and 1, so a match of 0.5 yields 2 to the
// power of -0.5, or 0.7071. At 2160 x 960 the ratios 2 and 0.5 cancel to 1 at a match of 0.5,
// while 0.25 yields 2 to the power of 0.75 - 0.25, or 1.4142. Expand takes the smaller ratio and
// Shrink the larger.
struct ScalerCase {
    Vector2 screen;
    ScreenMatchMode mode;
    float match;
    float factor;
};
// Against a 1080 x 1920 reference: half as wide, as high; then twice as wide, half as high.
constexpr ScalerCase kScalerCases[] = {
    {{540, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
    {{540, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.70710678f},
    {{540, 1920}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
    {{2160, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
    {{2160, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.25f, 1.41421356f},
    {{540, 1920}, ScreenMatchMode::Expand, 0.0f, 0.5f},
    {{540, 1920}, ScreenMatchMode::Shrink, 0.0f, 1.0f},
};

// The layout asks every frame; the answer follows a move under another canvas, a canvas added above and
// one destroyed above.
TEST(Canvas, IsRootUntilAnotherCanvasStandsAboveIt) {
    UiScene scene;
    Canvas& outer = scene.MakeCanvas("Outer");
    Canvas& inner = scene.MakeCanvas("Inner");
    SceneObject& plain = scene.world.CreateObject("Plain");
    EXPECT_TRUE(inner.IsRootCanvas());
    inner.GetTransform().SetParent(&plain.GetTransform());
    EXPECT_TRUE(inner.IsRootCanvas()) << "under an object without a canvas";
    plain.GetTransform().SetParent(&outer.GetTransform());
    EXPECT_FALSE(inner.IsRootCanvas()) << "its parent moved under a canvas";
    EXPECT_EQ(&inner.GetRootCanvas(), &outer);
    plain.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(inner.IsRootCanvas());
    Canvas& added = plain.AddComponent<Canvas>();
    EXPECT_FALSE(inner.IsRootCanvas()) << "a canvas added above";
    scene.world.Destroy(added);
    // The answer is read only after a step, so nothing is claimed about the time between Destroy
    // and the next frame.
    scene.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(inner.IsRootCanvas()) << "the one above destroyed";
}

TEST(CanvasScaler, FactorBlendsWidthAndHeightOnALogScale) {
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1080, 1920});
    for (const ScalerCase& c : kScalerCases) {
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.factor, 1e-5f)
            << c.screen.x << " x " << c.screen.y << " match " << c.match;
    }
    // The reference resolution and the loop's last mode stay set but must have no say here: Shrink
    // gave 1 for this same screen.
    scaler.SetScaleMode(ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(3.0f);
    EXPECT_EQ(scaler.ComputeScaleFactor({540, 1920}), 3.0f);
}

// Game code places interface elements at screen positions through their world position.
TEST(Canvas, OverlayWorldUnitsAreScreenPixelsAndItsScaleIsTheScaleFactor) {
    UiScene scene({540, 960});
    auto& scaler = scene.canvas->GetSceneObject().AddComponent<CanvasScaler>();
    // 540 / 1080 and 960 / 1920 are both 0.5, so the factor is 0.5 whatever the match weight.
    scaler.SetReferenceResolution({1080, 1920});
    scene.Step();
    Transform& root = scene.Root();
    EXPECT_EQ(root.GetPosition(), Vector3(270.0f, 480.0f, 0.0f));
    EXPECT_EQ(root.GetLossyScale(), Vector3(0.5f));
    EXPECT_EQ(scene.canvas->GetRectTransform().GetSize(), Vector2(1080.0f, 1920.0f));

    Image& icon = scene.Add<Image>("icon", {100, 200}, {200, 100});
    // Corner 0 is the bottom left and corner 2 the top right: (100, 200) halves to (50, 100), and
    // the 200 x 100 size adds 100 x 50 pixels.
    const auto corners = icon.GetRectTransform().GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(50.0f, 100.0f));
    EXPECT_EQ(Vector2(corners[2]), Vector2(150.0f, 150.0f));

    // UiScene::Add puts the pivot at the bottom left, so the world position set here is that
    // corner in pixels. The anchored position is in canvas units, hence 300 / 0.5 = 600 below.
    icon.GetTransform().SetPosition({300.0f, 400.0f, 0.0f});
    const UiDrawList& list = scene.Draw();
    ASSERT_EQ(list.Quads().size(), 1u);
    EXPECT_EQ(list.Quads()[0].corners[0], Vector2(300.0f, 400.0f));
    EXPECT_EQ(list.Quads()[0].corners[2], Vector2(400.0f, 450.0f));
    EXPECT_EQ(icon.GetRectTransform().GetAnchoredPosition(), Vector2(600.0f, 800.0f));
}

TEST(Canvas, FollowsTheScreenWhenItChangesSize) {
    UiScene scene({540, 960});
    RectTransform& bar = RectTransform::Of(scene.world.CreateObject("bar", &scene.Root()));
    bar.Stretch(0.0f);
    scene.Step();
    Screen::SetSize(scene.world, {960, 540});
    scene.Step();
    const auto corners = bar.GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(0.0f, 0.0f));
    EXPECT_EQ(Vector2(corners[2]), Vector2(960.0f, 540.0f));
}

TEST(Canvas, CameraCanvasStandsInFrontOfItsCameraAndConvertsThroughIt) {
    UiScene scene({540, 960});
    Camera& camera = scene.world.CreateObject("camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
    scene.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    scene.canvas->SetWorldCamera(&camera);
    // The camera stands at z = -10, so a plane distance of 5 puts the canvas at z = -5.
    scene.canvas->SetPlaneDistance(5.0f);
    scene.canvas->SetScaleFactor(2.0f);
    RectTransform& centre = RectTransform::Of(scene.world.CreateObject("centre", &scene.Root()));
    centre.SetSizeDelta({100, 100});
    scene.Step();

    EXPECT_EQ(scene.canvas->GetEventCamera(), &camera);
    // The canvas size is the screen divided by the scale factor: 540 / 2 by 960 / 2.
    EXPECT_EQ(scene.canvas->GetRectTransform().GetSize(), Vector2(270.0f, 480.0f));
    const Vector3 middle = centre.GetTransform().GetPosition();
    EXPECT_NEAR(glm::distance(middle, Vector3(1.0f, 2.0f, -5.0f)), 0.0f, 1e-4f);
    const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(&camera, middle);
    EXPECT_NEAR(onScreen.x, 270.0f, 1e-2f);
    EXPECT_NEAR(onScreen.y, 480.0f, 1e-2f);

    // 40 pixels right of the middle are 20 canvas units at a scale factor of 2.
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(centre, {310.0f, 480.0f}, &camera, local));
    EXPECT_NEAR(local.x, 20.0f, 1e-2f);
    EXPECT_NEAR(local.y, 0.0f, 1e-2f);
}

} // namespace
} // namespace Engine::UI
