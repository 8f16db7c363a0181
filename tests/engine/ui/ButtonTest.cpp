/*
 * Drives a Button or Toggle inside a UiScene and reads the outcome from two sides: the colours of
 * the quads the scene draws, and the callbacks that ran. The tint is observed in the drawn quad
 * because it is multiplied in at draw time and never written back to the Image. Interaction comes
 * through simulated touches or through direct calls, and both routes have to respect the same
 * state.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

TEST(Button, TintFollowsPressAndInteractableWithoutTouchingTheImageColour) {
    UiScene scene;
    Image& image = scene.Add<Image>("button", {0, 0}, {100, 100});
    image.SetColor(Color::Grey);
    auto& button = image.GetSceneObject().AddComponent<Button>();
    // Redraws on each call, so a check sees the state left by the line before it. Index 0 is the
    // button's image, the sole graphic in this scene.
    const auto tint = [&] { return scene.Draw().Quads()[0].color; };
    EXPECT_EQ(tint(), Color::Grey);
    scene.Down({50, 50});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(tint(), Color::Grey * button.GetColors().pressed);
    scene.Up({50, 50});
    EXPECT_EQ(tint(), Color::Grey);

    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });
    button.SetInteractable(false);
    EXPECT_EQ(tint(), Color::Grey * button.GetColors().disabled);
    EXPECT_EQ(image.GetColor(), Color::Grey);
    // The tap takes the pointer route and Press() the direct one; while the button is not
    // interactable neither may raise OnClick.
    scene.Tap({50, 50});
    button.Press();
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    button.Press();
    EXPECT_EQ(clicks, 1);
}

TEST(Button, FindsAnImageAddedAfterItAsItsTargetGraphic) {
    UiScene scene;
    RectTransform& rect = scene.Add("button", {0, 0}, {100, 100});
    auto& button = rect.GetSceneObject().AddComponent<Button>();
    auto& image = rect.GetSceneObject().AddComponent<Image>();
    // No Image existed when the Button was added, so the target cannot be settled once and for all
    // at that moment.
    EXPECT_EQ(button.GetTargetGraphic(), &image);
    button.SetInteractable(false);
    EXPECT_EQ(scene.Draw().Quads()[0].color, button.GetColors().disabled);
}

TEST(Toggle, ClickFlipsItAndShowsTheCheckMarkWhileOn) {
    UiScene scene;
    Image& box = scene.Add<Image>("box", {0, 0}, {100, 100});
    Image& check = scene.Add<Image>("check", box.GetTransform(), {20, 20}, {60, 60});
    check.SetRaycastTarget(false);
    auto& toggle = box.GetSceneObject().AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    // A new toggle is on, so the first tap turns it off and records false.
    scene.Tap({50, 50});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.IsEnabled());
    scene.Tap({50, 50});
    EXPECT_TRUE(check.IsEnabled());
    // The second argument silences OnValueChanged: changes keeps just the two taps, yet the check
    // mark still hides.
    toggle.SetIsOn(false, false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check.IsEnabled());
}

} // namespace
} // namespace Engine::UI
