/*
 * Tests sequences, which place tweens, intervals, callbacks and other sequences on one timeline.
 * Most tests build a sequence, check its Duration, step a World by fixed frames and compare the
 * values and callback counts with times worked out by hand. Quarter-second frames are used where a
 * check has to fall exactly on a boundary. The rest covers ownership: a tween inside a sequence is
 * driven and killed through it, and a sequence refuses parts it cannot take and changes after it
 * has started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTesting.h"
#include "engine/base/Log.h"

using namespace Engine;
using namespace TweenTests;

namespace {

constexpr float kQuarter = 0.25f;   // exact in binary, so frame times add up exactly

} // namespace

TEST(Sequence, AppendJoinIntervalAndCallbackRunTheirPartsAtTheRightTimes) {
    World world;
    Value x;
    Value y;
    Value z;
    std::vector<std::string> log;
    Sequence sequence = Tweens::CreateSequence();
    // Append starts a part at the current end, Join starts it together with the part appended
    // last, and Insert takes an absolute time. The order of these calls therefore decides the
    // layout noted beside them.
    sequence.Append(x.To(1.0f, 1.0f).SetEase(Ease::Linear))             // 0 .. 1
        .Join(y.To(2.0f, 0.5f).SetEase(Ease::Linear))                   // 0 .. 0.5
        .AppendInterval(0.5f)                                           // 1 .. 1.5
        .AppendCallback([&] { log.push_back("callback"); })             // 1.5
        .Append(x.To(3.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] { log.push_back("second move"); }))  // 1.5 .. 2.5
        .Insert(2.0f, z.To(1.0f, 0.5f).SetEase(Ease::Linear))           // 2 .. 2.5
        .InsertCallback(0.75f, [&] { log.push_back("early"); })
        .OnComplete([&] { log.push_back("done"); });
    // 1 for the first move, 0.5 for the interval and 1 for the second move. The inserted tween
    // ends at 2.5 as well, so it adds nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    // Expected state once the given time is reached; logged is the total number of log entries so
    // far, not those of that frame.
    struct Row { float time; float x; float y; float z; size_t logged; };
    const Row rows[] = {
        {0.25f, 0.25f, 1.0f, 0.0f, 0},
        {0.50f, 0.50f, 2.0f, 0.0f, 0},
        {0.75f, 0.75f, 2.0f, 0.0f, 1},   // early
        {1.00f, 1.00f, 2.0f, 0.0f, 1},
        {1.25f, 1.00f, 2.0f, 0.0f, 1},   // the interval holds everything
        {1.50f, 1.00f, 2.0f, 0.0f, 3},   // callback, then the second move starts from where the first ended
        {2.00f, 2.00f, 2.0f, 0.0f, 3},
        {2.25f, 2.50f, 2.0f, 0.5f, 3},
        {2.50f, 3.00f, 2.0f, 1.0f, 4},   // done
        {3.00f, 3.00f, 2.0f, 1.0f, 4},
    };
    float time = 0.0f;
    for (const Row& row : rows) {
        // Rows may be more than one frame apart, as from 1.5 to 2. The sum is exact in binary, so
        // the loop never takes an extra step.
        while (time < row.time) {
            world.Step(kQuarter);
            time += kQuarter;
        }
        EXPECT_NEAR(x.current, row.x, 1e-5f) << "at " << row.time;
        EXPECT_NEAR(y.current, row.y, 1e-5f) << "at " << row.time;
        EXPECT_NEAR(z.current, row.z, 1e-5f) << "at " << row.time;
        EXPECT_EQ(log.size(), row.logged) << "at " << row.time;
    }
    // The counts above do not show the order, in particular that the callback at 1.5 runs before
    // the tween starting at the same time.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "callback", "second move", "done"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, ALongFrameStillPlaysEveryPartToItsEndInOrder) {
    World world;
    Transform& box = world.CreateObject("Box").GetTransform();
    std::vector<std::string> log;
    Tweens::CreateSequence()
        .Append(Tweens::Move(box, {1.0f, 0.0f, 0.0f}, 0.1f).OnComplete([&] { log.push_back("first"); }))
        .AppendCallback([&] { log.push_back("between"); })
        .Append(Tweens::Move(box, {1.0f, 5.0f, 0.0f}, 0.1f).OnComplete([&] { log.push_back("second"); }))
        .OnComplete([&] { log.push_back("done"); });
    // A single frame covers the whole 0.2 s timeline. Every part must still finish in turn, so the
    // second move starts from where the first ended.
    world.Step(0.3f);   // the world's longest frame is a third of a second
    EXPECT_TRUE(Near(box.GetPosition(), {1.0f, 5.0f, 0.0f}));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "between", "second", "done"}));
}

TEST(Sequence, PrependIntervalDelaysEverythingAlreadyInIt) {
    World world;
    Value value;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(value.To(1.0f, 0.5f).SetEase(Ease::Linear)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    world.Step(kQuarter);
    // At 0.25 s the prepended interval is still running, so the tween must not have written even
    // its start value.
    EXPECT_EQ(value.writes, 0);
    world.Step(kQuarter);
    EXPECT_EQ(value.current, 0.0f) << "at 0.5 s the tween starts from its start value";
    world.Step(kQuarter);
    // 0.75 s is 0.25 s into a tween of 0.5 s, hence half.
    EXPECT_NEAR(value.current, 0.5f, 1e-5f);
}

TEST(Sequence, LoopsReplayTheTimelineAndYoyoPlaysItBackwards) {
    // The expected value in the second loop, the final value, and how often a callback at the end
    // of the timeline runs.
    struct Case { LoopType type; float atOneAndAQuarter; float end; int callbacks; };
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1.0f, 2},   // the callback at the end runs on every loop
        {LoopType::Yoyo, 0.75f, 0.0f, 1},      // callbacks run forwards only
    };
    for (const Case& c : cases) {
        World world;
        Value value;
        int callbacks = 0;
        int completions = 0;
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(value.To(1.0f, 1.0f).SetEase(Ease::Linear))
            .AppendCallback([&] { ++callbacks; })
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completions; });
        // The duration includes both loops of 1 s.
        EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
        // 1.25 s is a quarter into the second loop: a restart has reached 0.25, while yoyo has
        // come back from 1 to 0.75.
        StepFrames(world, 5, kQuarter);
        EXPECT_NEAR(value.current, c.atOneAndAQuarter, 1e-5f) << static_cast<int>(c.type);
        // Nine frames in all make 2.25 s, past the end, so the completion count also shows that it
        // does not fire again.
        StepFrames(world, 4, kQuarter);
        EXPECT_NEAR(value.current, c.end, 1e-5f) << static_cast<int>(c.type);
        EXPECT_EQ(callbacks, c.callbacks) << static_cast<int>(c.type);
        // Completion belongs to the sequence as a whole, not to each loop.
        EXPECT_EQ(completions, 1) << static_cast<int>(c.type);
    }
}

TEST(Sequence, NestedSequencesPlayInsideTheirParentsTimeline) {
    World world;
    Value a;
    Value b;
    int innerCompletions = 0;
    Sequence inner = Tweens::CreateSequence();
    inner.Append(a.To(1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(a.To(0.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { ++innerCompletions; });
    Sequence outer = Tweens::CreateSequence();
    // The interval takes 0.25 s, then inner and b run side by side for 1 s, so a loop lasts 1.25 s
    // and two last 2.5 s.
    outer.AppendInterval(0.25f).Append(inner).Join(b.To(1.0f, 1.0f).SetEase(Ease::Linear)).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    // Only the outer sequence counts as active; the parts it took over are no longer counted
    // separately.
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    StepFrames(world, 3, kQuarter);   // 0.75: inner at 0.5
    EXPECT_NEAR(a.current, 1.0f, 1e-5f);
    EXPECT_NEAR(b.current, 0.5f, 1e-5f);
    StepFrames(world, 2, kQuarter);   // 1.25: the end of the first loop
    EXPECT_NEAR(a.current, 0.0f, 1e-5f);
    EXPECT_NEAR(b.current, 1.0f, 1e-5f);
    // The inner sequence completes once in each loop of its parent, so this becomes 2 after the
    // second loop.
    EXPECT_EQ(innerCompletions, 1);
    StepFrames(world, 3, kQuarter);   // 2.0: second loop, inner at 0.5 again
    EXPECT_NEAR(a.current, 1.0f, 1e-5f);
    EXPECT_NEAR(b.current, 0.5f, 1e-5f);
    StepFrames(world, 2, kQuarter);
    EXPECT_EQ(innerCompletions, 2);
    EXPECT_FALSE(outer.IsActive());
}

TEST(Sequence, KillingASequenceKillsWhatItHoldsWithoutCompletionCallbacks) {
    World world;
    Value value;
    int completions = 0;
    // The same counter serves the tween, the callback and the sequence, so a single check at the
    // end covers all three.
    Tween child = value.To(1.0f, 1.0f).OnComplete([&] { ++completions; });
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(child).AppendCallback([&] { ++completions; }).OnComplete([&] { ++completions; });
    StepFrames(world, 3);
    // Has no effect while the tween sits in a sequence; ending it alone would leave a hole in the
    // timeline.
    child.Kill();
    EXPECT_TRUE(child.IsActive()) << "a nested tween is controlled through its sequence";
    // Converting to Tween keeps a handle to the same animation, so killing it ends the sequence
    // and the tween inside.
    Tween kept = sequence;   // as game code keeps any running animation
    kept.Kill();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(child.IsActive());
    // The count is taken after the kill, and any later write to the value would change it.
    const int writes = value.writes;
    StepFrames(world, 20);
    EXPECT_EQ(value.writes, writes);
    EXPECT_EQ(completions, 0);
}

TEST(Sequence, KeepsPlayingWhenAnObjectOneOfItsTweensMovesIsDestroyed) {
    World world;
    SceneObject& doomed = world.CreateObject("Doomed");
    Transform& survivor = world.CreateObject("Survivor").GetTransform();
    int completions = 0;
    Tweens::CreateSequence()
        .Append(Tweens::Move(doomed.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f))
        .Join(Tweens::Move(survivor, {2.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .OnComplete([&] { ++completions; });
    StepFrames(world, 2);
    // One target disappears partway through; the other move must still reach its end and the
    // sequence must complete.
    world.Destroy(doomed);
    StepFrames(world, 12);
    EXPECT_TRUE(Near(survivor.GetPosition(), {2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(completions, 1);
}

TEST(Sequence, RefusesTweensThatStartedOrSitElsewhereAndChangesOnceStarted) {
    World world;
    Value value;
    ScopedLogCapture logs;
    Tween started = value.To(1.0f, 1.0f);
    // One update is enough to count as started. The tween held is created after it, so it can
    // still be placed in a sequence.
    world.Step(kFrame);
    Tween held = value.To(2.0f, 1.0f);
    Sequence first = Tweens::CreateSequence();
    first.Append(held);
    Sequence second = Tweens::CreateSequence();
    // Three refusals, each logged: one tween is already running, one belongs to the first
    // sequence, and a sequence cannot contain itself. The duration therefore stays 0.
    second.Append(started).Append(held).Append(second);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    EXPECT_EQ(logs.Count("[Tween]"), 3);

    world.Step(kFrame);
    // The step above started this sequence, so both calls are refused. That brings the count from
    // 3 to 5, and the duration stays at 1.
    first.Append(value.To(3.0f, 1.0f)).AppendInterval(1.0f);
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f) << "a started sequence keeps its timeline";
    EXPECT_EQ(logs.Count("[Tween]"), 5);
}

TEST(Sequence, AnEmptySequenceCompletesAtItsFirstUpdate) {
    World world;
    int completions = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.OnComplete([&] { ++completions; });
    // Completion must not fire while the sequence is still being set up, only once the world
    // updates it.
    EXPECT_EQ(completions, 0);
    world.Step(kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, AKeptSequenceRestartsAndRewindsEverythingInIt) {
    World world;
    Value first;
    Value second;
    int callbacks = 0;
    int completions = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(first.To(1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(second.To(1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f))   // plays 0.75 .. 1.25
        .AppendCallback([&] { ++callbacks; })
        .SetAutoKill(false)
        .OnComplete([&] { ++completions; });
    // The second tween's delay is part of the timeline: 0.5 + 0.25 + 0.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    StepFrames(world, 3, kQuarter);
    EXPECT_NEAR(first.current, 1.0f, 1e-5f);
    EXPECT_EQ(second.writes, 1) << "its delay ends at 0.75 s";
    // Six frames reach 1.5 s, past the end. SetAutoKill(false) keeps the finished sequence, which
    // the restart below depends on.
    StepFrames(world, 3, kQuarter);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(callbacks, 1);

    sequence.Restart();
    // Both values are back at their start at once, before the world takes another step.
    EXPECT_EQ(first.current, 0.0f);
    EXPECT_EQ(second.current, 0.0f);
    StepFrames(world, 1, kQuarter);
    EXPECT_NEAR(first.current, 0.5f, 1e-5f);
    // Like Restart this puts the values back, but the sequence then waits for Play; the four
    // frames below must not move anything.
    sequence.Rewind();
    EXPECT_EQ(first.current, 0.0f);
    StepFrames(world, 4, kQuarter);
    EXPECT_EQ(first.current, 0.0f) << "rewound sequences wait paused";
    sequence.Play();
    // Five quarters are exactly the 1.25 s of the timeline.
    StepFrames(world, 5, kQuarter);
    EXPECT_EQ(second.current, 1.0f);
    // Two, not three: the run begun by Restart was rewound after 0.25 s and never reached the
    // callback.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(sequence.IsActive());
}
