/*
 * Checks coroutines and delayed calls that a component owns. StartRoutine runs a body up to its
 * first wait, and each Step then resumes the routines whose wait is over. Counters, frame numbers
 * and logs record when a body ran. Routines and delayed calls end with their owner, and
 * deactivating the object also stops its routines.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace Engine;
using namespace EngineTests;

namespace {
constexpr float kFrame = 0.1f;

// Adds nothing to Component: the tests just need an owner for their routines.
class Host : public Component {};

// Has no end of its own, so it runs until it is stopped. It counts once at the start and once per
// resumed frame, and `counter` must outlive it because the coroutine keeps the reference.
Routine CountFrames(int& counter) {
    while (true) {
        ++counter;
        co_await NextFrame{};
    }
}

// The coroutine stores a reference to `wait`, not a copy, so callers keep the wait in a local that
// lives past the last step.
Routine WaitThenMark(const WaitForSeconds& wait, int& frameMarked, World& world) {
    co_await wait;
    frameMarked = world.GetTime().frameCount;
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child starts");
    co_await NextFrame{};
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent starts");
    co_await Child(log);
    log.push_back("parent resumes");
}

Routine Throws() {
    co_await NextFrame{};
    // Thrown after the first wait, so it surfaces inside a Step and not inside StartRoutine.
    throw std::runtime_error("routine fault");
}
} // namespace

TEST(Routine, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    int counter = 0;
    RoutineHandle handle = host.StartRoutine(CountFrames(counter));
    EXPECT_EQ(counter, 1);
    world.Step(kFrame);
    world.Step(kFrame);
    // One count at the start plus one for each of the two steps.
    EXPECT_EQ(counter, 3);
    host.StopRoutine(handle);
    world.Step(kFrame);
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, ZeroWaitResumesOnALaterFrame) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    int marked = -1;
    const WaitForSeconds zero(0.0f);
    host.StartRoutine(WaitThenMark(zero, marked, world));
    EXPECT_EQ(marked, -1);
    world.Step(kFrame);
    // Even a zero wait gives up control: the mark is still -1 after the start and is set in frame
    // 1.
    EXPECT_EQ(marked, 1);
}

TEST(Routine, OneCachedWaitServesManyRoutinesAndFollowsGameTime) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    const WaitForSeconds wait(0.25f);
    int first = -1;
    int second = -1;
    host.StartRoutine(WaitThenMark(wait, first, world));
    world.Step(kFrame);
    host.StartRoutine(WaitThenMark(wait, second, world));
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    // The first routine starts before frame 1 and has waited 0.3 s by frame 3. The second starts
    // after frame 1 and gets there in frame 4, so the shared wait object cannot be what holds the
    // progress.
    EXPECT_EQ(first, 3);    // 0.3 s of game time ≥ 0.25
    EXPECT_EQ(second, 4);
}

TEST(Routine, TimeScaleZeroFreezesGameWaitsButNotRealtimeOnes) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    world.GetTime().timeScale = 0.0f;
    bool gameDone = false;
    bool realDone = false;
    // The flag is passed as a parameter, not captured. Captures live in the lambda object, which
    // is gone after this statement, while parameters are kept in the coroutine's own frame.
    host.StartRoutine([](bool& done) -> Routine { co_await WaitForSeconds(0.1f); done = true; }(gameDone));
    host.StartRoutine([](bool& done) -> Routine { co_await WaitForSecondsRealtime(0.1f); done = true; }(realDone));
    for (int i = 0; i < 3; ++i) world.Step(kFrame);
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
}

TEST(Routine, WaitUntilAndWhileAreCheckedFromTheNextFrame) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    bool flag = true;
    int resumedAt = -1;
    host.StartRoutine([](bool& f, int& at, World& w) -> Routine {
        co_await WaitWhile([&] { return f; });
        at = w.GetTime().frameCount;
    }(flag, resumedAt, world));
    // The flag is still true in frame 1, so the routine keeps waiting. It is cleared between the
    // steps and noticed in frame 2.
    world.Step(kFrame);
    flag = false;
    world.Step(kFrame);
    EXPECT_EQ(resumedAt, 2);
}

TEST(Routine, AwaitedRoutineRunsInsideItsCaller) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
    world.Step(kFrame);
    // The child's end and the parent's resumption fall in the same step: returning from an awaited
    // routine costs no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent resumes"}));
}

TEST(Routine, DiesWithItsOwnersDeactivationAndDestruction) {
    World world;
    auto& object = world.CreateObject("Host");
    auto& host = object.AddComponent<Host>();
    int counter = 0;
    RoutineHandle handle = host.StartRoutine(CountFrames(counter));
    object.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Activating the object again does not revive the routine, so the count stays at the 1 from
    // its start.
    object.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(counter, 1) << "deactivation stopped it for good";

    handle = host.StartRoutine(CountFrames(counter));
    world.Destroy(object);
    // Destroy takes effect at the end of this step, and the routine goes with the object.
    world.Step(kFrame);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, StartingOnAnInactiveObjectRunsNothing) {
    World world;
    auto& object = world.CreateObject("Host");
    auto& host = object.AddComponent<Host>();
    object.SetActive(false);
    ScopedLogCapture capture;
    int counter = 0;
    // The coroutine is created here but its body does not begin until StartRoutine lets it, which
    // is why the count stays 0. The returned handle reads as not running.
    EXPECT_FALSE(host.StartRoutine(CountFrames(counter)).IsRunning());
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(capture.Contains("inactive"));
}

TEST(Routine, ExceptionEndsOnlyThatRoutine) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    ScopedLogCapture capture;
    int counter = 0;
    // Fails in the first step, ahead of the counting routine started after it, which must still
    // reach 1 + 2 = 3.
    host.StartRoutine(Throws());
    host.StartRoutine(CountFrames(counter));
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(capture.Contains("routine fault"));
}

TEST(Routine, StoppingItselfFromInsideIsSafe) {
    World world;
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    int steps = 0;
    host.StartRoutine([](Host& h, int& s) -> Routine {
        while (true) {
            ++s;
            // Reached in the first step, while this very body is executing. The body carries on to
            // its next wait and is not resumed from there, so the other three steps add nothing.
            if (s == 2) h.StopAllRoutines();
            co_await NextFrame{};
        }
    }(host, steps));
    for (int i = 0; i < 4; ++i) world.Step(kFrame);
    EXPECT_EQ(steps, 2);
}

TEST(DelayedCall, NeverRunsInsideTheCallerAndDiesWithItsOwner) {
    World world;
    auto& object = world.CreateObject("Host");
    auto& host = object.AddComponent<Host>();
    int calls = 0;
    // A zero delay still waits for the next step, so the caller can finish its own work first.
    host.Invoke([&] { ++calls; }, 0.0f);
    EXPECT_EQ(calls, 0);
    world.Step(kFrame);
    EXPECT_EQ(calls, 1);

    // 0.15 s takes two frames of 0.1 s, so the call is still pending after one. The owner is
    // destroyed at that point, and two further steps pass the due time without a call.
    host.Invoke([&] { ++calls; }, 0.15f);
    world.Step(kFrame);
    EXPECT_EQ(calls, 1);
    world.DestroyImmediate(object);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(calls, 1) << "cancelled with its owner";
}
