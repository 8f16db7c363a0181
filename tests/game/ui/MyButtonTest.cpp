/*
 * Checks the game's button wrapper, which sits on an object next to an engine button and an image.
 * A tap on the engine button reaches OnClick and the haptics only while the wrapper is
 * interactable. The same state changes the look of the image, by tint or by sprite, and Show and
 * Hide scale the object at once or with a pop.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/ui/MyButton.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::Testing {
namespace {

using Buttons::MyButton;
using Infrastructure::HapticPreset;

// The button covers 100 to 300 across and 100 to 200 up, so the tests' taps at 200, 150 hit its
// centre.
MyButton& AddButton(WidgetScene& scene) {
    Engine::SceneObject& object = scene.Add("Button", {100.0f, 100.0f}, {200.0f, 100.0f});
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<Engine::UI::Button>();
    return object.AddComponent<MyButton>();
}

TEST(MyButton, ATapRaisesTheClickThenOneLightPulseWhileInteractable) {
    WidgetScene scene;
    auto& haptics = scene.RecordHaptics();
    MyButton& button = AddButton(scene);
    int clicks = 0;
    button.OnClick.Subscribe([&clicks] { ++clicks; });
    scene.Tap({200.0f, 150.0f});
    scene.Step();
    EXPECT_EQ(clicks, 1);
    // Comparing the whole list also rules out a second pulse, which a check for the preset alone
    // would miss.
    EXPECT_EQ(haptics, (std::vector<HapticPreset>{HapticPreset::LightImpact}));
}

TEST(MyButton, ABlockedButtonTakesTheTapButRaisesNothingAndPlaysNoPulse) {
    WidgetScene scene;
    auto& haptics = scene.RecordHaptics();
    MyButton& button = AddButton(scene);
    int clicks = 0;
    button.OnClick.Subscribe([&clicks] { ++clicks; });
    // Blocks the wrapper only. The engine button must stay interactable, since it is what takes
    // the tap here.
    button.SetInteractable(false);
    EXPECT_TRUE(button.GetButton()->GetInteractable()) << "the engine button stays clickable";
    scene.Tap({200.0f, 150.0f});
    scene.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(haptics.empty());
}

TEST(MyButton, InteractabilityTintsTheImageOrSwapsItsSprite) {
    WidgetScene scene;
    MyButton& tinted = AddButton(scene);
    tinted.SetInteractable(false);
    EXPECT_EQ(tinted.GetImage()->GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    tinted.SetInteractable(true);
    EXPECT_EQ(tinted.GetImage()->GetColor(), Engine::Color::White);

    const auto& atlas = Engine::UI::SpriteAtlas::Default();
    // The sprites are compared by address below, so both pointers must come from the same atlas
    // the button is given.
    const auto* on = &atlas.Get(Engine::UI::SpriteShape::Star);
    const auto* off = &atlas.Get(Engine::UI::SpriteShape::Lock);
    MyButton& swapped = AddButton(scene);
    swapped.SetSprites(true, on, off);
    swapped.SetInteractable(false);
    EXPECT_EQ(swapped.GetImage()->GetSprite(), off);
    swapped.SetInteractable(true);
    EXPECT_EQ(swapped.GetImage()->GetSprite(), on);
    // Swapping sprites replaces the tint: the image stays white where the first button turned
    // grey.
    EXPECT_EQ(swapped.GetImage()->GetColor(), Engine::Color::White);
}

TEST(MyButton, ToggleScalesAtOnceOrPopsThroughOneAndAQuarter) {
    WidgetScene scene;
    MyButton& button = AddButton(scene);
    button.Hide(true);
    EXPECT_EQ(button.GetTransform().GetLocalScale(), Engine::Vector3(0.0f));
    EXPECT_FALSE(button.IsInteractable());

    button.Show(false);
    EXPECT_TRUE(button.IsInteractable()) << "interactable as soon as asked";
    // The pop has two legs of this length: from 0 up to kPopScale, then back down to 1.
    scene.StepSeconds(MyButton::kDefaultScalerDuration);
    EXPECT_NEAR(button.GetTransform().GetLocalScale().x, MyButton::kPopScale, 1e-3f);
    scene.StepSeconds(MyButton::kDefaultScalerDuration);
    EXPECT_NEAR(button.GetTransform().GetLocalScale().x, 1.0f, 1e-3f);

    // A new toggle replaces the running pop.
    button.Hide(false);
    // The hide is 0.1 s old when the instant show replaces it. The second that follows would let a
    // leftover animation pull the scale away from 1.
    scene.StepSeconds(0.1f);
    button.Show(true);
    scene.StepSeconds(1.0f);
    EXPECT_EQ(button.GetTransform().GetLocalScale(), Engine::Vector3(1.0f));
}

} // namespace
} // namespace UI::Testing
