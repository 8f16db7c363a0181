/*
 * Checks the fades of a canvas group: when its alpha moves, when it starts or stops taking
 * touches, and when the callback runs. Each test sets a known state through AddGroup, starts a
 * Show or Hide and steps the scene to moments on either side of the delay and the end of the fade.
 * The fade works from the scene's updates, so a test that does not step sees no change.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/widgets/CanvasGroupExtension.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::Testing {
namespace {

using Extensions::CanvasGroupExtension;

// One flag sets both interactable and raycast blocking, so a group starts either wholly open to
// touches or wholly closed.
Engine::UI::CanvasGroup& AddGroup(WidgetScene& scene, float alpha, bool interactive) {
    auto& group = scene.Add("Panel", {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<Engine::UI::CanvasGroup>();
    CanvasGroupExtension::Set(group, alpha, interactive, interactive);
    return group;
}

TEST(CanvasGroupExtension, ANegativeDurationOrDelayIsRefusedAndChangesNothing) {
    WidgetScene scene;
    auto& group = AddGroup(scene, 0.0f, false);
    struct Case {
        float duration;
        float delay;
        const char* parameter;
    };
    // In the last case both values are negative and the message names the duration, so that one is
    // checked first.
    const Case cases[] = {{-0.1f, 0.0f, "duration"}, {0.2f, -1.0f, "delay"}, {-1.0f, -1.0f, "duration"}};
    for (const Case c : cases) {
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(CanvasGroupExtension::Show(group, c.duration, c.delay));
        EXPECT_FALSE(CanvasGroupExtension::Hide(group, c.duration, c.delay));
        // The capture is new for each case, so the two messages are one from Show and one from
        // Hide.
        EXPECT_EQ(log.Count("Value cannot be negative"), 2);
        EXPECT_EQ(log.Count(std::string("'") + c.parameter + "'"), 2);
        scene.Step(30);
        EXPECT_EQ(group.GetAlpha(), 0.0f);
    }
}

TEST(CanvasGroupExtension, AZeroShowEndsAtTheNextUpdateAndOnlyThenTakesTouches) {
    WidgetScene scene;
    auto& group = AddGroup(scene, 0.0f, false);
    int done = 0;
    CanvasGroupExtension::Show(group, 0.0f, 0.0f, [&done] { ++done; });
    EXPECT_EQ(group.GetAlpha(), 0.0f) << "nothing inside the call";
    EXPECT_EQ(done, 0);
    scene.Step();
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(group.GetInteractable());
    EXPECT_TRUE(group.GetBlocksRaycasts());
    EXPECT_TRUE(CanvasGroupExtension::IsActive(group));
    EXPECT_EQ(done, 1);
}

TEST(CanvasGroupExtension, AShowTakesTouchesAfterItsFadeAndAHideLetsThemThroughFromItsStart) {
    WidgetScene scene;
    auto& group = AddGroup(scene, 0.0f, false);
    CanvasGroupExtension::Show(group, 0.5f, 0.25f);
    // Of the 0.5 s, 0.25 are delay, which leaves the fade half done. The next step reaches 0.8 s,
    // past its end at 0.75.
    scene.StepSeconds(0.5f);
    EXPECT_GT(group.GetAlpha(), 0.0f);
    EXPECT_LT(group.GetAlpha(), 1.0f);
    EXPECT_FALSE(group.GetInteractable());
    scene.StepSeconds(0.3f);
    EXPECT_TRUE(group.GetInteractable());

    int hidden = 0;
    CanvasGroupExtension::Hide(group, 0.5f, 0.2f, [&hidden] { ++hidden; });
    scene.StepSeconds(0.1f);
    EXPECT_TRUE(group.GetInteractable()) << "still waiting for its delay";
    // Now 0.25 s in, just beyond the 0.2 s delay: touches go through although the fade has hardly
    // begun.
    scene.StepSeconds(0.15f);
    EXPECT_FALSE(group.GetInteractable());
    EXPECT_FALSE(group.GetBlocksRaycasts());
    EXPECT_EQ(hidden, 0);
    scene.StepSeconds(0.5f);
    EXPECT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_EQ(hidden, 1);
}

TEST(CanvasGroupExtension, ANewFadeReplacesTheRunningOneWithoutItsCallback) {
    WidgetScene scene;
    auto& group = AddGroup(scene, 1.0f, true);
    int hidden = 0;
    CanvasGroupExtension::Hide(group, 1.0f, 0.0f, [&hidden] { ++hidden; });
    scene.StepSeconds(0.3f);
    CanvasGroupExtension::Show(group, 0.2f);
    // Runs to 1.8 s in all, past the 1 s at which the replaced hide would have ended and called
    // back.
    scene.StepSeconds(1.5f);
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(group.GetInteractable());
    EXPECT_EQ(hidden, 0);
}

} // namespace
} // namespace UI::Testing
