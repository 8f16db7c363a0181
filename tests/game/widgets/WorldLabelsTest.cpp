/*
 * Checks two small components: LookAtCamera, which turns a world label the way the main camera
 * faces, and HideUIElement, which follows one switch for hiding the interface. The first needs a
 * tagged camera and a few steps before its angles can be read. The second is read right after the
 * switch is set, with no step between.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/widgets/HideUIElement.h"
#include "game/widgets/LookAtCamera.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::Testing {
namespace {

// The tag marks this as the main camera, and the angles are set before the camera component is
// added.
Engine::Camera& MainCamera(Engine::World& world, Engine::Vector3 eulerAngles) {
    Engine::SceneObject& object = world.CreateObject("Camera");
    object.SetTag(Engine::Camera::kMainCameraTag);
    object.GetTransform().SetEulerAngles(eulerAngles);
    return object.AddComponent<Engine::Camera>();
}

TEST(LookAtCamera, AWorldLabelTurnsLikeTheCameraOrAboutTheVerticalOnly) {
    WidgetScene scene;
    MainCamera(scene.world, {40.0f, 120.0f, 0.0f});
    Engine::UI::Canvas& full = LookAtCamera::BuildCanvas(scene.world, nullptr, "Full", Engine::Vector3(0.0f), {100.0f, 100.0f}, 0.01f);
    Engine::UI::Canvas& flat = LookAtCamera::BuildCanvas(scene.world, nullptr, "Flat", Engine::Vector3(0.0f), {100.0f, 100.0f}, 0.01f);
    // With this set, the label takes the camera's 120 degrees about the vertical and leaves out
    // its 40 degrees of tilt.
    flat.GetSceneObject().GetComponent<LookAtCamera>()->SetYOnly(true);
    scene.Step(2);   // the camera is found on the first late call
    const Engine::Vector3 fullAngles = full.GetTransform().GetEulerAngles();
    EXPECT_NEAR(fullAngles.x, 40.0f, 0.1f);
    EXPECT_NEAR(fullAngles.y, 120.0f, 0.1f);
    const Engine::Vector3 flatAngles = flat.GetTransform().GetEulerAngles();
    EXPECT_NEAR(flatAngles.x, 0.0f, 0.1f);
    EXPECT_NEAR(flatAngles.y, 120.0f, 0.1f);
    // At this scale the canvas of 100 units is 1 world unit wide.
    EXPECT_FLOAT_EQ(full.GetTransform().GetLocalScale().x, 0.01f);
}

TEST(HideUIElement, TheCaptureSwitchClearsGroupsAndRenderersAndAnElementEnabledLaterFollowsIt) {
    WidgetScene scene;
    Engine::SceneObject& panel = scene.world.CreateObject("Panel", &scene.Root());
    auto& group = panel.AddComponent<Engine::UI::CanvasGroup>();
    // No targets are given here, so the element works on the group of its own object, added just
    // before it.
    panel.AddComponent<HideUIElement>();
    Engine::SceneObject& marker = scene.world.CreateObject("Marker");
    auto& renderer = marker.AddComponent<Engine::MeshRenderer>();
    // Here the target is named: no canvas group, only the renderer.
    marker.AddComponent<HideUIElement>().SetTargets(nullptr, &renderer);

    HideUIElement::SetShown(false);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_FALSE(renderer.IsEnabled());
    Engine::SceneObject& late = scene.world.CreateObject("Late", &scene.Root());
    auto& lateGroup = late.AddComponent<Engine::UI::CanvasGroup>();
    // Added while the switch is off, it has to read the current state itself, as the call that
    // changed it came earlier.
    late.AddComponent<HideUIElement>();
    EXPECT_FLOAT_EQ(lateGroup.GetAlpha(), 0.0f) << "applies the switch's state when enabled";

    // One call on the type brings back all three, and leaves the switch on when the test ends.
    HideUIElement::SetShown(true);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(renderer.IsEnabled());
    EXPECT_FLOAT_EQ(lateGroup.GetAlpha(), 1.0f);
}

} // namespace
} // namespace UI::Testing
