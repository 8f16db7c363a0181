/*
 * Checks in which order a fading window or panel changes its alpha, touch flags, canvas and
 * events. Each test calls Enable with the wanted state and two times, then steps the scene to a
 * moment inside or just past a stage. A negative time stands for the object's own timings, and
 * zeros make the change inside the call. Touches are accepted only once a fade in has ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/CanvasBasedWindow.h"
#include "game/ui/CanvasGroupBased.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::Testing {
namespace {

using Windows::CanvasBasedWindow;
using Windows::CanvasGroupBased;

// Plain pointers to components in the scene's world, usable only while that scene lives.
struct WindowParts {
    CanvasBasedWindow* window = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
};

// Show delay 0.5 s, fade in 0.4 s, fade out 0.2 s.
WindowParts AddWindow(WidgetScene& scene) {
    WindowParts parts;
    // The callback fills parts by reference while it builds the object, so the pointers are set
    // once Construct has run it.
    Engine::SceneObject& object = scene.world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& made = w.CreateObject("Window");
        parts.canvas = &made.AddComponent<Engine::UI::Canvas>();
        parts.group = &made.AddComponent<Engine::UI::CanvasGroup>();
        parts.window = &made.AddComponent<CanvasBasedWindow>();
        parts.window->SetTimings(0.5f, 0.4f, 0.2f);
        return made;
    });
    (void)object;
    // As a hidden window stands.
    parts.group->SetAlpha(0.0f);
    parts.group->SetInteractable(false);
    parts.group->SetBlocksRaycasts(false);
    return parts;
}

TEST(CanvasBasedWindow, ShowingWithItsOwnTimingsWaitsTheDelayAndTakesTouchesOnlyAfterTheFade) {
    WidgetScene scene;
    WindowParts parts = AddWindow(scene);
    std::vector<bool> enabled;
    parts.window->OnEnabled.Subscribe([&enabled](bool value) { enabled.push_back(value); });

    parts.window->Enable(true, -1.0f, -1.0f);
    EXPECT_TRUE(parts.canvas->IsEnabled()) << "the canvas is on at once";
    // 0.45 s is still inside the 0.5 s delay, so only the canvas has changed.
    scene.StepSeconds(0.45f);
    EXPECT_FALSE(parts.window->IsShown());
    EXPECT_EQ(parts.group->GetAlpha(), 0.0f);
    // At 0.65 s the window is 0.15 s into its 0.4 s fade: shown and partly visible, but not yet
    // touchable.
    scene.StepSeconds(0.2f);
    EXPECT_TRUE(parts.window->IsShown());
    EXPECT_EQ(enabled, (std::vector<bool>{true}));
    EXPECT_GT(parts.group->GetAlpha(), 0.0f);
    EXPECT_FALSE(parts.group->GetInteractable()) << "not while fading in";
    // 1.05 s in total, past the fade's end at 0.5 + 0.4 = 0.9 s.
    scene.StepSeconds(0.4f);
    EXPECT_EQ(parts.group->GetAlpha(), 1.0f);
    EXPECT_TRUE(parts.group->GetInteractable());
    EXPECT_TRUE(parts.group->GetBlocksRaycasts());
}

TEST(CanvasBasedWindow, HidingFadesOutOverItsOwnDurationAndThenSwitchesTheCanvasOff) {
    WidgetScene scene;
    WindowParts parts = AddWindow(scene);
    parts.window->Enable(true, 0.0f, 0.0f);
    EXPECT_EQ(parts.group->GetAlpha(), 1.0f) << "a zero duration sets the alpha at once";
    EXPECT_TRUE(parts.group->GetInteractable());

    parts.window->Enable(false, -1.0f, -1.0f);
    // IsShown turns false inside the call, but the canvas has to stay on or the fade out would not
    // be seen.
    EXPECT_FALSE(parts.window->IsShown());
    EXPECT_TRUE(parts.canvas->IsEnabled());
    // Longer than the 0.2 s fade out, after which the canvas is off as well.
    scene.StepSeconds(0.3f);
    EXPECT_EQ(parts.group->GetAlpha(), 0.0f);
    EXPECT_FALSE(parts.canvas->IsEnabled());
    EXPECT_FALSE(parts.group->GetInteractable());
}

TEST(CanvasBasedWindow, HidingDuringTheShowDelayCancelsTheShow) {
    WidgetScene scene;
    WindowParts parts = AddWindow(scene);
    parts.window->Enable(true, -1.0f, -1.0f);
    // Stops inside the 0.5 s delay, so the show is still pending when the hide arrives.
    scene.StepSeconds(0.2f);
    parts.window->Enable(false, 0.0f, 0.0f);
    // The show would have finished 0.9 s after its call. Waiting to 1.7 s proves that it was
    // dropped and not merely late.
    scene.StepSeconds(1.5f);
    EXPECT_FALSE(parts.window->IsShown());
    EXPECT_EQ(parts.group->GetAlpha(), 0.0f);
    EXPECT_FALSE(parts.canvas->IsEnabled());
}

TEST(CanvasGroupBased, ItsListenersHearTheShowAtItsStartAndTheTouchesAfterItsFade) {
    WidgetScene scene;
    auto& object = scene.Add("Panel", {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();
    group.SetAlpha(0.0f);
    auto& panel = object.AddComponent<CanvasGroupBased>();
    // With no show delay, the first event is due inside the Enable0 call, before any step.
    panel.SetTimings(0.0f, 0.3f, 0.3f);
    // Both events write to one list, so the comparisons check their order as well as their number.
    std::vector<std::string> heard;
    panel.OnEnableAll.Subscribe([&heard](bool value) { heard.push_back(value ? "all on" : "all off"); });
    panel.OnEnableInteractable.Subscribe([&heard](bool value) { heard.push_back(value ? "touch on" : "touch off"); });

    panel.Enable0(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"all on"}));
    scene.StepSeconds(0.35f);
    EXPECT_EQ(heard, (std::vector<std::string>{"all on", "touch on"}));
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(group.GetInteractable());

    // Zero times bring both events inside the call, with "all off" ahead of "touch off".
    panel.Enable(false, 0.0f, 0.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"all on", "touch on", "all off", "touch off"}));
    EXPECT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_FALSE(group.GetBlocksRaycasts());
}

} // namespace
} // namespace UI::Testing
