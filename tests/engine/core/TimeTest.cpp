/*
 * Checks how frame lengths turn into scaled game time, fixed steps and the end of timed waits.
 * Each case builds a fresh World, so no time left over from an earlier case counts. The tests pass
 * Step a chosen frame length, which makes the results independent of a real clock, and then
 * compare step counts, time values or the frame on which a coroutine resumed.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace Engine;
using namespace EngineTests;

TEST(Time, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    struct Case { float timeScale; float frame; int frames; int expectedSteps; };
    // Expected steps are frames * frame * timeScale / 0.02. The second case gives 60 / 60 * 0.5 =
    // 0.5 s, so 25 steps, and the last runs five steps in each 0.1 s frame.
    const Case cases[] = {
        {1.0f, 1.0f / 60.0f, 60, 50},   // one second: 50 steps of 0.02 s
        {0.5f, 1.0f / 60.0f, 60, 25},
        {0.0f, 1.0f / 60.0f, 60, 0},
        {1.0f, 0.1f, 10, 50},           // long frames catch up with several steps each
    };
    for (const Case& c : cases) {
        CallLog log;
        World world;
        AddRecorder(world.CreateObject("A"), log, "a");
        world.GetTime().timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) world.Step(c.frame);
        EXPECT_EQ(static_cast<int>(Only(log, ":FixedUpdate").size()), c.expectedSteps) << "timeScale " << c.timeScale;
        // The colon in the filter matters, since "FixedUpdate" also ends in "Update".
        EXPECT_EQ(static_cast<int>(Only(log, ":Update").size()), c.frames) << "updates run whatever the scale";
    }
}

TEST(Time, DeltaTimeIsScaledAndUnscaledIsReal) {
    World world;
    world.GetTime().timeScale = 0.25f;
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime, 0.025f);
    EXPECT_FLOAT_EQ(world.GetTime().unscaledDeltaTime, 0.1f);
    EXPECT_NEAR(world.GetTime().time, 0.025, 1e-6);
    EXPECT_EQ(world.GetTime().frameCount, 1);
}

TEST(Time, FixedUpdateSeesTheFixedDelta) {
    World world;
    struct Probe : Component {
        float seen = 0.0f;
        void FixedUpdate() override { seen = GetWorld().GetTime().deltaTime; }
    };
    auto& probe = world.CreateObject("Probe").AddComponent<Probe>();
    world.Step(0.05f);
    EXPECT_FLOAT_EQ(probe.seen, 0.02f);
    // The fixed delta holds while fixed updates run. After the Step, deltaTime is the frame's own
    // length again.
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime, 0.05f);
}

TEST(Time, WaitsEndOnTheFrameThatReachesThemDespiteRounding) {
    struct Case { float frame; float wait; int expectedFrames; };
    // Sums of rounded frame lengths can land just under the wait. Three frames of 0.1 must still
    // end a 0.3 s wait on frame 3, not 4.
    const Case cases[] = {{0.1f, 0.3f, 3}, {1.0f / 60.0f, 0.5f, 30}, {1.0f / 30.0f, 1.0f, 30}, {0.02f, 0.06f, 3}};
    for (const Case& c : cases) {
        World world;
        struct Host : Component {};
        auto& host = world.CreateObject("Host").AddComponent<Host>();
        int doneAt = -1;
        // The lambda captures nothing because the closure is gone once this statement ends, while
        // the coroutine resumes later. Its parameters live in the coroutine frame, and the two
        // references point to locals that outlast the stepping.
        host.StartRoutine([](float wait, int& done, World& w) -> Routine {
            co_await WaitForSeconds(wait);
            done = w.GetTime().frameCount;
        }(c.wait, doneAt, world));
        // Two spare frames let a late wait show the frame it ended on, instead of leaving doneAt
        // at -1.
        for (int i = 0; i < c.expectedFrames + 2; ++i) world.Step(c.frame);
        EXPECT_EQ(doneAt, c.expectedFrames) << c.wait << " s in frames of " << c.frame;
    }
}
