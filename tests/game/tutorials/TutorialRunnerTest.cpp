// The tutorial runner: which step it plays next, the group it keeps across restarts, the order of a
// step's phases, its deferred completion, the hint panel and the finished tutorial that never comes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/tutorials/PrefabTutorial.h"
#include "game/tutorials/TutorialSetup.h"
#include "game/tutorials/TutorialText.h"
#include "game/tutorials/targets/CompleteTutorialTarget.h"
#include "tests/game/tutorials/TutorialScene.h"

namespace {

using namespace TutorialTesting;
using Gameplay::Tutorials::CompleteTutorialTarget;
using Gameplay::Tutorials::PrefabTutorial;
using Gameplay::Tutorials::TutorialSetup;
using Gameplay::Tutorials::TutorialText;
using Infrastructure::Statistics;

// The part of a step that decides its turn. It carries no targets, so a step made from it
// completes by itself and lets the next one play.
struct Described {
    const char* name;
    int order;
    int group;
};

// The expected list names only the steps that play, so a step skipped because of its group is
// simply absent from it.
struct OrderCase {
    const char* what;
    std::vector<Described> steps;   // in list order
    int savedGroup;
    std::vector<std::string> expected;
};

// In the second row A and B share order 0, and B, being later in the list, goes first. In the last
// row the saved group 2 rules out B despite its order 0; then C with order 3 precedes A with order
// 5, so among the remaining steps the order decides and not the group.
const OrderCase kOrderCases[] = {
    {"smallest order first", {{"A", 2, 0}, {"B", 0, 0}, {"C", 1, 0}}, 0, {"B", "C", "A"}},
    {"of equal orders the later in the list", {{"A", 0, 0}, {"B", 0, 0}, {"C", 1, 0}}, 0, {"B", "A", "C"}},
    {"groups below the saved one are skipped", {{"A", 0, 0}, {"B", 1, 1}, {"C", 2, 2}}, 2, {"C"}},
    {"order decides across groups at or above the saved one", {{"A", 5, 3}, {"B", 0, 0}, {"C", 3, 2}}, 2, {"C", "A"}},
};

TEST(TutorialRunner, PlaysTheSmallestOrderOfTheCurrentGroupsAndTheLaterOfEqualOrders) {
    for (const OrderCase& c : kOrderCases) {
        TutorialScene scene;
        // The group is stored before the tutorial is built, as a saved game would have it. The
        // scene has to exist first, because it brings the fresh store that the value goes into.
        Statistics::SetCurrentTutorialGroup(c.savedGroup);
        std::vector<StepSpec> steps;
        for (const Described& step : c.steps) steps.emplace_back(step.name, step.order, step.group);
        scene.Build(steps);
        // Nothing has to be finished by hand here, so 20 frames are enough for three steps to
        // follow one another.
        scene.Frames(20);
        EXPECT_EQ(scene.played, c.expected) << c.what;
    }
}

TEST(TutorialRunner, ARestartResumesAtTheGroupOfTheLastStepThatStarted) {
    TutorialScene scene;
    // Each build writes the address of its new target here. After the first tutorial is destroyed
    // the old address is dead, so `held` may be used again only once the second build has run.
    ManualTarget* held = nullptr;
    const auto build = [&]() -> Tutorial& {
        // "First" has no target and passes by itself, "Second" waits for the test, and "Third"
        // shows that play goes on into the next group after the restart.
        return scene.Build({{"First", 0, 0}, {"Second", 1, 1, "", Manual(&held)}, {"Third", 2, 2}});
    };
    Tutorial* tutorial = &build();
    scene.Frames(10);
    EXPECT_EQ(scene.played, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(tutorial->CurrentElement(), scene.Step("Second"));
    // Reads what has reached the disk and not the store in memory. The default of -1 tells a
    // missing value from a stored group 0. The value is already 1 although "Second" has only
    // started, which is what makes the restart resume there.
    EXPECT_EQ(scene.store.OpenOnDisk()->GetInt("CurrentTutorialGroup", -1), 1) << "written through at once";

    // The next run of the game: the level is built anew on the stored group.
    scene.world.DestroyImmediate(tutorial->GetSceneObject());
    // Reopening drops what was only in memory, so the second run sees just what the first one
    // wrote out.
    scene.store.Reopen();
    scene.played.clear();
    tutorial = &build();
    scene.Frames(10);
    EXPECT_EQ(scene.played, (std::vector<std::string>{"Second"})) << "the first group is not played again";
    held->Finish();
    scene.Frames(10);
    EXPECT_EQ(scene.played, (std::vector<std::string>{"Second", "Third"}));
    EXPECT_EQ(Statistics::CurrentTutorialGroup(), 2);
}

TEST(TutorialRunner, AFinishedTutorialRaisesItsEventOnceAndIsGoneAtTheNextStart) {
    TutorialScene scene;
    int completed = 0;
    // The event is static, so this one subscription hears both the first tutorial and the one
    // built after the restart. It captures a local counter and has to be removed before the test
    // returns.
    const Engine::EventToken token = Tutorial::OnCompleted.Subscribe([&] { ++completed; });
    const auto finishing = [](Engine::SceneObject& step, std::vector<TargetBase*>& targets) {
        targets.push_back(&step.AddComponent<CompleteTutorialTarget>());
    };
    // The last step carries the target that marks the tutorial as finished; reaching the end of
    // the list is not what this test relies on.
    const auto build = [&] { return &scene.Build({{"Move", 0, 0}, {"Done", 1, 1, "", finishing}}); };
    Tutorial* tutorial = build();
    auto& setup = scene.world.CreateObject("Setup").AddComponent<TutorialSetup>();
    int setUp = 0;
    int done = 0;
    setup.SetupEvent.Subscribe([&] { ++setUp; });
    setup.CompletedEvent.Subscribe([&] { ++done; });
    scene.Frames(20);
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_EQ(completed, 1);
    // With an unfinished tutorial the set-up raises its set-up event first and its completed event
    // later; after the restart below only the completed one comes.
    EXPECT_EQ(setUp, 1);
    EXPECT_EQ(done, 1) << "the set-up hears the runner finish";
    EXPECT_EQ(scene.store.OpenOnDisk()->GetInt("TutorialCompleted", 0), 1);

    scene.world.DestroyImmediate(tutorial->GetSceneObject());
    scene.world.DestroyImmediate(setup.GetSceneObject());
    scene.store.Reopen();
    scene.played.clear();
    tutorial = build();
    // The reference becomes empty when its object is destroyed, so the removal can be tested; the
    // raw pointer would still look valid.
    Engine::Ref<Tutorial> second(tutorial);
    auto& laterSetup = scene.world.CreateObject("Setup").AddComponent<TutorialSetup>();
    // The lambdas of both set-ups write to these counters, so they are cleared for the second run.
    // `completed` is deliberately left at 1, to show that the static event is not raised again.
    setUp = 0;
    done = 0;
    // Subscribing after AddComponent is early enough, because the set-up raises its events in a
    // later frame and not while it is being created.
    laterSetup.SetupEvent.Subscribe([&] { ++setUp; });
    laterSetup.CompletedEvent.Subscribe([&] { ++done; });
    scene.Frames(5);
    EXPECT_FALSE(second) << "removed at creation";
    EXPECT_TRUE(scene.played.empty());
    EXPECT_EQ(completed, 1) << "not raised again";
    EXPECT_EQ(setUp, 0);
    EXPECT_EQ(done, 1) << "a set-up of a finished tutorial gets its completed callbacks at once";
    Tutorial::OnCompleted.Unsubscribe(token);
}

TEST(TutorialRunner, AStepPlaysItsPhasesInOrderAndItsPostActionAfterItsDelay) {
    TutorialScene scene;
    std::vector<std::pair<std::string, double>> events;
    // Uses the time of the world and not a real clock, so the measured delays depend only on the
    // stepped frames.
    const auto now = [&] { return scene.world.GetTime().time; };
    const Engine::EventToken text = TutorialElement::OnChangeText.Subscribe([&](const std::string& shown) {
        events.push_back({"text:" + shown, now()});
    });
    ManualTarget* target = nullptr;
    // The manual target holds the step open after its action. That separates the end of the action
    // from the post-action, whose delay is counted from the completion.
    StepSpec spec{"Step", 0, 0, "HELLO", Manual(&target)};
    spec.settings.doPreAction = true;
    spec.settings.preActionDelay = 0.5f;
    spec.settings.actionDelay = 0.5f;
    spec.settings.doPostAction = true;
    spec.settings.postActionDelay = 0.5f;
    scene.Build({spec});
    TutorialElement& step = *scene.Step("Step");
    // The handlers are added after Build but before the first frame, so no phase can have passed
    // unheard.
    step.PreAction.Subscribe([&] { events.push_back({"pre", now()}); });
    step.Action.Subscribe([&] { events.push_back({"action", now()}); });
    step.PostAction.Subscribe([&] { events.push_back({"post", now()}); });
    // The two delays add up to 1 s, so the action is due halfway through this wait and the target
    // is surely started when it is checked.
    scene.Seconds(2.0f);
    ASSERT_EQ(target->starts, 1);
    target->Finish();
    scene.Seconds(1.0f);

    std::vector<std::string> names;
    for (const auto& [name, time] : events) names.push_back(name);
    // The hint appears between the pre-action and the action. The second, empty text is sent by
    // the completion of the step and comes before the post-action.
    EXPECT_EQ(names, (std::vector<std::string>{"pre", "text:HELLO", "action", "text:", "post"}));
    ASSERT_EQ(events.size(), 5u);
    // The tolerance of 0.05 s is three frames, which allows for phases that move on at frame
    // boundaries.
    EXPECT_NEAR(events[0].second, 0.5, 0.05) << "after the pre-action delay";
    EXPECT_NEAR(events[2].second - events[0].second, 0.5, 0.05) << "the action delay";
    // Event 3 is the text cleared at completion, so this measures the delay from the end of the
    // step and not from the moment its action began.
    EXPECT_NEAR(events[4].second - events[3].second, 0.5, 0.05) << "the post-action delay";
    TutorialElement::OnChangeText.Unsubscribe(text);
}

TEST(TutorialRunner, TargetsThatCompleteInTheirStartCompleteTheStepOnlyThroughTheDelayedCall) {
    TutorialScene scene;
    std::vector<std::string> order;
    ManualTarget* first = nullptr;
    ManualTarget* second = nullptr;
    // Both targets complete inside their own start, which is the hard case: a step that reacted to
    // the first completion directly could finish before the second target had been started.
    const auto targets = [&](Engine::SceneObject& step, std::vector<TargetBase*>& list) {
        Manual(&first, true)(step, list);
        Manual(&second, true)(step, list);
    };
    scene.Build({{"AtOnce", 0, 0, "", targets}, {"Empty", 1, 0}});
    TutorialElement& atOnce = *scene.Step("AtOnce");
    TutorialElement& empty = *scene.Step("Empty");
    // Completion has no event of its own in this test, so it is recognised by the empty text that
    // arrives while the step already reports itself complete. The count keeps later empty texts,
    // such as those of the next step, from adding a second entry.
    const Engine::EventToken text = TutorialElement::OnChangeText.Subscribe([&](const std::string& shown) {
        // The step's own empty text comes before its action; its completion's comes once it is complete.
        if (shown.empty() && atOnce.IsCompleted() && std::ranges::count(order, "step done") == 0) order.push_back("step done");
    });
    // The target pointers are filled in by Build, so these subscriptions have to come after it and
    // before the first frame.
    first->OnCompleted.Subscribe([&](TargetBase&) { order.push_back("first done"); });
    second->OnCompleted.Subscribe([&](TargetBase&) { order.push_back("second done"); });
    atOnce.Action.Subscribe([&] { order.push_back("targets start"); });
    int frame = 0;
    while (first->starts == 0 && frame++ < 30) scene.Frames(1);
    // The loop above steps one frame at a time and stops in the very frame of the start. Larger
    // steps would hide whether the completion was deferred; the limit of 30 keeps a failure from
    // hanging the test.
    ASSERT_EQ(first->starts, 1);
    ASSERT_EQ(second->starts, 1) << "both started although the first completed inside its start";
    scene.Frames(1);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"targets start", "first done", "second done", "step done"}))
        << "the step hears its targets only after its routine has started them all";
    EXPECT_TRUE(atOnce.IsCompleted());

    frame = 0;
    while (scene.played.size() < 2 && frame++ < 30) scene.Frames(1);
    // A step enters `played` when its action phase comes, so the loop ended in exactly that frame
    // and the check below allows no extra one.
    ASSERT_EQ(scene.played.size(), 2u);
    EXPECT_TRUE(empty.IsCompleted()) << "a step without targets is complete in the frame of its action";
    TutorialElement::OnChangeText.Unsubscribe(text);
}

TEST(TutorialRunner, TheHintPanelShowsTheStepTextAndHidesForAnEmptyOne) {
    TutorialScene scene;
    Engine::UI::CanvasGroup* groupMade = nullptr;
    Engine::UI::Text* labelMade = nullptr;
    // The lambda can return only the panel object, so the group and the label are handed out
    // through the two pointers declared above.
    scene.world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& panel = w.CreateObject("Hint", &scene.canvas->GetTransform());
        groupMade = &panel.AddComponent<Engine::UI::CanvasGroup>();
        labelMade = &w.CreateObject("Text", &panel.GetTransform()).AddComponent<Engine::UI::Text>();
        panel.AddComponent<TutorialText>().Setup(labelMade, groupMade, 0.2f);
        return panel;
    });
    Engine::UI::CanvasGroup& group = *groupMade;
    Engine::UI::Text& label = *labelMade;
    scene.Frames(2);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f) << "hidden at creation";

    ManualTarget* worded = nullptr;
    ManualTarget* silent = nullptr;
    // The second text consists of spaces, not of nothing. It has to be treated like an empty one,
    // otherwise the panel would stay open around an invisible line.
    scene.Build({{"Worded", 0, 0, "FREE A PET", Manual(&worded)}, {"Silent", 1, 0, "   ", Manual(&silent)}});
    scene.Seconds(0.5f);
    EXPECT_EQ(label.GetText(), "FREE A PET");
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
    worded->Finish();
    scene.Seconds(0.5f);
    // Makes sure that the second step is really running; without this the panel could be hidden
    // merely because no step was active.
    ASSERT_EQ(silent->starts, 1);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f) << "blank text hides the panel while the step runs";
}

TEST(TutorialRunner, FragmentStepsJoinWhileTheFragmentExists) {
    TutorialScene scene;
    ManualTarget* held = nullptr;
    // "Main" waits for the test, which keeps the runner alive while the fragment comes and goes.
    // This is the one tutorial here that does not use the default settings of Build.
    Tutorial& tutorial = scene.Build({{"Main", 0, 0, "", Manual(&held)}}, {true, false});
    Engine::SceneObject& fragment = scene.world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("Fragment");
        object.AddComponent<PrefabTutorial>();
        auto& step = w.CreateObject("Extra", &object.GetTransform()).AddComponent<TutorialElement>();
        TutorialElement::Settings settings;
        // Order 5 puts "Extra" after "Main", so it cannot take its turn before the fragment is
        // removed.
        settings.order = 5;
        settings.doAction = true;
        step.Setup(settings, {});
        step.Action.Subscribe([&] { scene.played.push_back("Extra"); });
        return object;
    });
    scene.Frames(2);
    EXPECT_EQ(tutorial.TutorialElements().size(), 2u);
    scene.world.DestroyImmediate(fragment);
    // Checked without a frame in between: the step must leave the list during the destruction
    // itself, or the runner would hold a pointer to a dead step.
    EXPECT_EQ(tutorial.TutorialElements().size(), 1u);
    held->Finish();
    scene.Frames(10);
    // "Extra" would have been next after "Main", so its absence shows that the runner chooses from
    // the current list.
    EXPECT_EQ(scene.played, (std::vector<std::string>{"Main"}));
}

} // namespace
