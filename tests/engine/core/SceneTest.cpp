/*
 * Checks scene loading, async scene operations, lookup by type and pause events, with a separate
 * World in each test. Build callbacks fill a scene when it loads, and a hand-driven Step lets
 * requested work run. The tests then read the world's state or a call log that recorders append
 * to. Where a log is used it is declared before the world, so it is destroyed after the world that
 * holds its writers.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace Engine;
using namespace EngineTests;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(Scenes, SingleLoadReplacesEverythingButPersistentObjects) {
    CallLog log;
    World world;
    const int first = world.Scenes().AddToBuildList("First", "scenes/first", [&](World& w) {
        AddRecorder(w.CreateObject("FirstThing"), log, "first");
        auto& kept = w.CreateObject("Kept");
        w.DontDestroyOnLoad(kept);
    });
    const int second = world.Scenes().AddToBuildList("Second", "scenes/second", [&](World& w) {
        AddRecorder(w.CreateObject("SecondThing"), log, "second");
    });
    world.Scenes().LoadScene(first);
    world.Step(kFrame);
    EXPECT_NE(world.FindObjectByName("FirstThing"), nullptr);
    // Drops the calls made while the first scene started, so the indexes below count from the
    // second load.
    log.clear();
    world.Scenes().LoadScene(second);
    world.Step(kFrame);
    EXPECT_EQ(world.FindObjectByName("FirstThing"), nullptr);
    EXPECT_NE(world.FindObjectByName("Kept"), nullptr);
    EXPECT_EQ(world.Scenes().GetActiveSceneIndex(), second);
    // This has to be an ASSERT: going on with a shorter log would index past its end.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "first:OnDestroy") << "the old scene is gone before the new one wakes";
    EXPECT_EQ(log[2], "second:Awake");
}

TEST(Scenes, AsyncOperationsRunInRequestOrderOnTheNextFrame) {
    World world;
    int builds = 0;
    const int level = world.Scenes().AddToBuildList("Level", "scenes/level", [&](World& w) {
        ++builds;
        w.CreateObject("LevelThing");
    });
    auto load = world.Scenes().LoadSceneAsync(level, LoadSceneMode::Additive);
    bool completed = false;
    // Subscribing after the request is still in time, because the load does not finish before the
    // next Step.
    load->completed.Subscribe([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(load->isDone);
    world.Step(kFrame);
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);

    // Both requests wait for the same Step. The unload takes away the first LevelThing, then the
    // reload builds another, which brings builds from 1 to 2.
    auto unload = world.Scenes().UnloadSceneAsync(level);
    auto reload = world.Scenes().LoadSceneAsync(level, LoadSceneMode::Additive);
    world.Step(kFrame);
    EXPECT_TRUE(unload->isDone && reload->isDone);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world.FindObjectsOfType<Component>().size(), 0u);
    EXPECT_NE(world.FindObjectByName("LevelThing"), nullptr);
}

TEST(Scenes, FindFirstObjectOfTypeSkipsInactiveAndDisabled) {
    CallLog log;
    World world;
    auto& inactive = world.CreateObject("Inactive");
    AddRecorder(inactive, log, "inactive");
    inactive.SetActive(false);
    auto& disabled = AddRecorder(world.CreateObject("Disabled"), log, "disabled");
    disabled.SetEnabled(false);
    auto& live = AddRecorder(world.CreateObject("Live"), log, "live");
    // The two recorders that must be skipped were created before the live one, so a search that
    // ignored their state would not reach it.
    EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), &live);
    EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(true)->label, "inactive");
}

TEST(Application, PauseHandlersRunThenNothingBreaksWithoutAStore) {
    World world;
    struct PauseProbe : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto& probe = world.CreateObject("Probe").AddComponent<PauseProbe>();
    // Both events go in before one Step, so the probe must get two calls in a single frame, in the
    // order they were injected.
    world.InjectInput({InputEventType::Pause});
    world.InjectInput({InputEventType::Resume});
    world.Step(kFrame);
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, false}));
}
