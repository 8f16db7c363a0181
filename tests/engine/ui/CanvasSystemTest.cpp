/*
 * Checks that what CanvasSystem draws and what it hits keep up with a scene that changes after it
 * was first drawn. The tests add, move, disable or destroy components and objects, then compare
 * the quads of the next draw and the result of Raycast. The two have to agree: a graphic that is
 * gone or hidden takes no touches either. Quad order matters as well, since it tells what covers
 * what.
 */
#include "engine/ui/CanvasSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

// Reduces a draw list to its colours in draw order. With a different colour for each image, one
// comparison checks both which images were drawn and in what order.
std::vector<Color> Colors(const UiDrawList& list) {
    std::vector<Color> colors;
    for (const auto& quad : list.Quads()) colors.push_back(quad.color);
    return colors;
}

TEST(CanvasSystem, DrawingFollowsComponentsAndChildrenChangedAfterTheFirstFrame) {
    UiScene scene;
    RectTransform& panel = scene.Add("panel", {0, 0}, {200, 200});
    RectTransform& badge = scene.Add("badge", {0, 0}, {50, 50});
    // Lets the system see the hierarchy while it holds no graphics, so the images added below are
    // changes to a known scene.
    scene.Step();
    EXPECT_TRUE(scene.Draw().Quads().empty());

    panel.GetSceneObject().AddComponent<Image>().SetColor(Color::Red);
    badge.GetSceneObject().AddComponent<Image>().SetColor(Color::Blue);
    EXPECT_EQ(Colors(scene.Draw()), (std::vector<Color>{Color::Red, Color::Blue}));

    badge.GetTransform().SetParent(&panel.GetTransform());
    badge.GetTransform().SetAsFirstSibling();
    Image& top = scene.Add<Image>("top", {0, 0}, {10, 10});
    top.SetColor(Color::Green);
    // The badge now draws as the panel's child, directly after it, and before the panel's later
    // sibling.
    EXPECT_EQ(Colors(scene.Draw()), (std::vector<Color>{Color::Red, Color::Blue, Color::Green}));

    // Gone at once, though its memory lasts until the frame ends.
    scene.world.DestroyImmediate(*panel.GetSceneObject().GetComponent<Image>());
    // Just the Image component was destroyed; the panel's object lives on, so its child still
    // draws.
    EXPECT_EQ(Colors(scene.Draw()), (std::vector<Color>{Color::Blue, Color::Green}));
    // The point is inside the panel's 200 x 200 but outside the badge and the top image, so a hit
    // here could come only from the destroyed image.
    EXPECT_EQ(scene.world.System<CanvasSystem>().Raycast({100, 100}), nullptr);
    scene.world.DestroyImmediate(top.GetSceneObject());
    EXPECT_EQ(Colors(scene.Draw()), (std::vector<Color>{Color::Blue}));
    // Ends the frame in which the objects were destroyed; the drawing must be the same once they
    // are really released.
    scene.Step();
    EXPECT_EQ(Colors(scene.Draw()), (std::vector<Color>{Color::Blue}));
}

TEST(CanvasSystem, DisabledNestedCanvasHidesItsBranch) {
    UiScene scene;
    RectTransform& window = scene.Add("window", {0, 0}, {200, 200});
    auto& windowCanvas = window.GetSceneObject().AddComponent<Canvas>();
    scene.Add<Image>("content", window.GetTransform(), {0, 0}, {100, 100});
    scene.Step();
    EXPECT_EQ(scene.world.System<CanvasSystem>().GetRootCanvases().size(), 1u) << "drawn as part of its root";
    EXPECT_EQ(scene.Draw().Quads().size(), 1u);
    EXPECT_EQ(scene.Draw().Quads()[0].corners[0], Vector2(0.0f, 0.0f)) << "a nested canvas does not cover the screen";

    windowCanvas.SetEnabled(false);
    EXPECT_TRUE(scene.Draw().Quads().empty());
    EXPECT_EQ(scene.world.System<CanvasSystem>().Raycast({50, 50}), nullptr);
}

TEST(CanvasSystem, WorldSpaceCanvasIsSeenThroughItsCamera) {
    UiScene scene({400, 400});
    SceneObject& cameraObject = scene.world.CreateObject("camera");
    // The label canvas is never given a camera of its own, so it has to be viewed through the main
    // one.
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.AddComponent<Camera>().SetFieldOfView(90.0f);
    Canvas& label = scene.MakeCanvas("label");
    label.SetRenderMode(RenderMode::WorldSpace);
    label.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    label.GetRectTransform().SetSizeDelta({2.0f, 2.0f});
    Image& plate = scene.Add<Image>("plate", label.GetTransform(), {0, 0}, {1, 1});
    // Replaces the 1 x 1 size with that of the parent, so the plate's edges are the canvas's
    // edges.
    plate.GetRectTransform().Stretch(0.0f);

    const UiDrawList& list = scene.Draw();
    ASSERT_EQ(list.Quads().size(), 1u);
    // Two units wide at ten units with a 90-degree lens: a tenth of the screen's width.
    EXPECT_NEAR(list.Quads()[0].corners[0].x, 180.0f, 1e-2f);
    EXPECT_NEAR(list.Quads()[0].corners[2].y, 220.0f, 1e-2f);
    EXPECT_EQ(scene.world.System<CanvasSystem>().Raycast({200, 200}), &plate);
    // The plate spans 200 - 20 to 200 + 20 pixels, so 230 is just past its right edge.
    EXPECT_EQ(scene.world.System<CanvasSystem>().Raycast({230, 200}), nullptr);
}

} // namespace
} // namespace Engine::UI
