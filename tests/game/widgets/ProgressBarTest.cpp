/*
 * Checks the progress bar through the parts it drives: the fill image, the edge marker, the
 * percentage label and the canvas group that hides it. BarScene builds these parts and hands them
 * to the bar with the settings under test. The tests then set values or start a timed fill, step
 * the scene and read the parts back. They cover the two ways a bar moves, to a value and over a
 * given time, and how hiding, stopping and destroying work with each.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/widgets/ProgressBar.h"
#include "tests/game/ui/WidgetScene.h"
#include "tests/support/AllocationCounter.h"

namespace UI::Testing {
namespace {

// A bar 200 units wide with a marker and a percentage label.
class BarScene : public WidgetScene {
public:
    explicit BarScene(const ProgressBar::Settings& settings) {
        // The whole tree is made inside Construct, so Setup hands the bar its parts and settings
        // before Construct returns it.
        bar = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
                 Engine::SceneObject& root = Add("Bar", {100.0f, 100.0f}, {200.0f, 20.0f});
                 group = &root.AddComponent<Engine::UI::CanvasGroup>();
                 back = &root.AddComponent<Engine::UI::Image>();
                 Engine::SceneObject& fillObject = w.CreateObject("Fill", &root.GetTransform());
                 // The fill takes the full 200 units of the bar, and the marker is its child, so
                 // the marker's place is measured along that width.
                 Engine::UI::RectTransform::Of(fillObject).Stretch();
                 fill = &fillObject.AddComponent<Engine::UI::Image>();
                 fill->SetType(Engine::UI::ImageType::Filled);
                 fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
                 Engine::SceneObject& iconObject = w.CreateObject("Icon", &fillObject.GetTransform());
                 icon = &Engine::UI::RectTransform::Of(iconObject);
                 Engine::SceneObject& labelObject = w.CreateObject("Label", &root.GetTransform());
                 label = &labelObject.AddComponent<Engine::UI::Text>();
                 // A leftover text, so that an empty label later proves the bar cleared it.
                 label->SetText("stale");
                 auto& made = root.AddComponent<ProgressBar>();
                 made.Setup({back, fill, icon, group, label}, settings);
                 return root;
             }).GetComponent<ProgressBar>();
        Step();
    }

    // The pointers below refer to objects the world holds; once a test destroys the bar, they must
    // not be used.
    ProgressBar* bar = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::UI::Image* back = nullptr;
    Engine::UI::Image* fill = nullptr;
    Engine::UI::RectTransform* icon = nullptr;
    Engine::UI::Text* label = nullptr;
};

TEST(ProgressBar, StartsEmptyWithNoLabel) {
    BarScene scene({});
    EXPECT_EQ(scene.fill->GetFillAmount(), 0.0f);
    EXPECT_EQ(scene.label->GetText(), "");
}

TEST(ProgressBar, ThePercentageIsTheRatioTruncatedAndEmptyAtZero) {
    ProgressBar::Settings settings;
    settings.showPercent = true;
    BarScene scene(settings);
    struct Case {
        float value;
        const char* text;
    };
    // The cut is downwards: 0.257 gives 25 and 0.999 gives 99, not 100. Zero and below show no
    // text, but 0.005 is above zero and shows 0%.
    const Case cases[] = {{0.257f, "25%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0.0f, ""}, {-0.5f, ""}, {0.005f, "0%"}};
    for (const Case c : cases) {
        scene.bar->Init(c.value, 1.0f, true);
        EXPECT_EQ(scene.label->GetText(), c.text) << c.value;
    }
}

TEST(ProgressBar, AMaximumOfZeroIsFull) {
    ProgressBar::Settings settings;
    settings.showPercent = true;
    settings.hideFull = true;
    BarScene scene(settings);
    // Zero of zero has no ratio of its own; the bar counts it as full, so the label says 100% and
    // hideFull applies.
    scene.bar->Init(0.0f, 0.0f, true);
    EXPECT_EQ(scene.bar->Ratio(), 1.0f);
    EXPECT_EQ(scene.fill->GetFillAmount(), 1.0f);
    EXPECT_EQ(scene.label->GetText(), "100%");
    scene.Step();
    EXPECT_EQ(scene.group->GetAlpha(), 0.0f) << "a full bar that hides when full";
    int done = 0;
    scene.bar->DoFill(0.0f, false, [&done] { ++done; });
    scene.Step();
    EXPECT_EQ(scene.fill->GetFillAmount(), 1.0f) << "a fill of no time is full at once";
    EXPECT_EQ(done, 1);
}

TEST(ProgressBar, AnAnimatedValueFillsOverTheFillDurationAndTheMarkerRidesTheEdge) {
    BarScene scene({});
    // The maximum goes in first, so that the value 2 means a ratio of 2 / 4 = 0.5.
    scene.bar->SetMaxValue(4.0f, true);
    scene.bar->SetValue(2.0f, false);
    EXPECT_EQ(scene.fill->GetFillAmount(), 0.0f) << "not inside the call";
    scene.StepSeconds(0.1f);
    EXPECT_GT(scene.fill->GetFillAmount(), 0.0f);
    EXPECT_LT(scene.fill->GetFillAmount(), 0.5f);
    scene.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(scene.fill->GetFillAmount(), 0.5f);
    // The marker's x is (ratio - 0.5) * 200: 0 at a half and 100 at full.
    EXPECT_NEAR(scene.icon->GetAnchoredPosition().x, 0.0f, 1e-3f) << "half way along 200 units from the middle";
    scene.bar->SetValue(4.0f, true);
    scene.Step();
    EXPECT_NEAR(scene.icon->GetAnchoredPosition().x, 100.0f, 1e-3f);
}

TEST(ProgressBar, HideFullAndHideEmptyFollowTheRatio) {
    ProgressBar::Settings settings;
    settings.hideFull = true;
    settings.hideEmpty = true;
    BarScene scene(settings);
    struct Case {
        float value;
        float alpha;
    };
    // The cases run in order on one bar, so it has to come back after hiding: 0.9 after 1.0, and
    // 0.1 after 0.0. A value over the maximum, 1.5, hides like a full one.
    const Case cases[] = {{0.5f, 1.0f}, {1.0f, 0.0f}, {0.9f, 1.0f}, {1.5f, 0.0f}, {0.0f, 0.0f}, {0.1f, 1.0f}};
    for (const Case c : cases) {
        scene.bar->SetValue(c.value, false);
        // The values are animated, so the fill and the change of alpha need time before the check.
        scene.StepSeconds(0.3f);
        EXPECT_EQ(scene.group->GetAlpha(), c.alpha) << c.value;
    }
}

TEST(ProgressBar, AnIdleBarShowsOnEachChangeAndHidesAfterItsDelay) {
    ProgressBar::Settings settings;
    settings.hideIdle = true;
    settings.hideDelay = 1.0f;
    BarScene scene(settings);
    scene.bar->SetValue(0.3f, true);
    scene.StepSeconds(0.5f);
    EXPECT_EQ(scene.group->GetAlpha(), 1.0f);
    scene.bar->SetValue(0.4f, true);   // a change restarts the wait
    // This is 1.3 s after the first change but 0.8 s after the second. A wait still counted from
    // the first would have hidden the bar; the next step reaches 1.3 s from the second, and it
    // hides.
    scene.StepSeconds(0.8f);
    EXPECT_EQ(scene.group->GetAlpha(), 1.0f);
    scene.StepSeconds(0.5f);
    EXPECT_EQ(scene.group->GetAlpha(), 0.0f);
}

TEST(ProgressBar, DoFillRunsFromEmptyToFullThenHidesAndCallsBack) {
    BarScene scene({});
    int done = 0;
    // The second argument asks the bar to hide once it is full; the callback comes with the full
    // bar, and the hiding follows.
    scene.bar->DoFill(2.0f, true, [&done] { ++done; });
    scene.StepSeconds(1.0f);
    EXPECT_NEAR(scene.fill->GetFillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(scene.group->GetAlpha(), 1.0f);
    EXPECT_EQ(done, 0);
    scene.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(scene.fill->GetFillAmount(), 1.0f);
    EXPECT_EQ(done, 1);
    scene.StepSeconds(0.3f);
    EXPECT_EQ(scene.group->GetAlpha(), 0.0f);
    // Still one: the hiding must not call back a second time.
    EXPECT_EQ(done, 1);
}

TEST(ProgressBar, StopFillLeavesTheBarWhereItIsAndNeverCallsBack) {
    BarScene scene({});
    int done = 0;
    scene.bar->DoFill(2.0f, true, [&done] { ++done; });
    scene.StepSeconds(1.0f);
    scene.bar->StopFill();
    const float stopped = scene.fill->GetFillAmount();
    // Without the stop, the fill would have ended 1 s into this wait, hidden the bar and called
    // back.
    scene.StepSeconds(2.0f);
    EXPECT_NEAR(stopped, 0.5f, 0.02f);
    EXPECT_EQ(scene.fill->GetFillAmount(), stopped);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(scene.group->GetAlpha(), 1.0f);
}

// A cage's bar fills over 3 s while the player stands in it: its steps ask again and again for the
// visibility the bar already has, and an idle bar restarts its hide wait on each of them.
TEST(ProgressBar, ALongFillAllocatesNothingPerFrameOnceStarted) {
    struct Case {
        bool hideIdle;
        bool showPercent;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        ProgressBar::Settings settings;
        settings.hideIdle = c.hideIdle;
        settings.hideDelay = 0.5f;
        settings.showPercent = c.showPercent;
        BarScene scene(settings);
        int done = 0;
        scene.bar->DoFill(3.0f, false, [&done] { ++done; });
        // These two frames take in whatever starting the fill allocates, so that the count below
        // sees only the running fill.
        scene.Step(2);
        {
            EngineTests::ScopedAllocationCount allocations;
            // With the two frames before it this comes to about 2.93 s, short of the 3 s, so the
            // end of the fill and its callback stay out of the count.
            scene.StepSeconds(2.9f);
            EXPECT_EQ(allocations.Count(), 0) << c.hideIdle << c.showPercent;
        }
        // The fill has run far longer than the 0.5 s hide delay, yet the idle bar is still up, as
        // the fill keeps restarting the wait.
        EXPECT_EQ(scene.group->GetAlpha(), 1.0f);
        scene.StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(scene.fill->GetFillAmount(), 1.0f);
        EXPECT_EQ(done, 1);
        scene.StepSeconds(1.0f);
        EXPECT_EQ(scene.group->GetAlpha(), c.hideIdle ? 0.0f : 1.0f) << "an idle bar hides once the fill stops";
    }
}

TEST(ProgressBar, ADestroyedBarStopsItsFillWithoutCallingBack) {
    BarScene scene({});
    int done = 0;
    scene.bar->DoFill(0.5f, true, [&done] { ++done; });
    scene.StepSeconds(0.2f);
    // The bar goes 0.2 s into a fill of 0.5 s, and the second that follows runs well past the time
    // the callback was due.
    scene.world.Destroy(scene.bar->GetSceneObject());
    scene.StepSeconds(1.0f);
    EXPECT_EQ(done, 0);
}

} // namespace
} // namespace UI::Testing
