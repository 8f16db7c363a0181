/*
 * Drives tweens frame by frame through a World and checks when they write to their target, when
 * their callbacks run and when their handles go dead. A test creates tweens through Tweens or a
 * Value, advances time with Step or StepFrames, then compares the target, callback counters and
 * ActiveCount. Creating a tween moves nothing; progress comes from the tweens phase of a step,
 * which runs after the components' Update. Frames are 0.1 s where kFrame is used, so expected
 * values follow from counting frames, and tests that read a value midway set Ease::Linear to keep
 * that sum simple.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "TweenTesting.h"

using namespace Engine;
using namespace TweenTests;

namespace {

// Three different non-zero components, so a swapped or skipped axis can't pass for the right end.
const Vector3 kEnd{1.0f, 2.0f, 3.0f};

// Creates its tween from Update, as game code does.
class Launcher : public Component {
public:
    // Has to be set before the first Step, because the first Update reads it.
    Vector3 end{0.0f};
    bool launched = false;

    // Runs once per frame, so the flag keeps it from starting a new tween each time.
    void Update() override {
        if (launched) return;
        launched = true;
        Tweens::Move(GetTransform(), end, 0.0f);
    }
};

} // namespace

TEST(TweenSystem, ZeroDurationReachesItsEndAtTheNextUpdateNeverInsideTheCall) {
    World world;
    Transform& box = world.CreateObject("Box").GetTransform();
    int completions = 0;
    Tween tween = Tweens::Move(box, kEnd, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(Near(box.GetPosition(), Vectors::Zero)) << "nothing moves inside the creating call";
    EXPECT_EQ(completions, 0);
    // Even with no duration the tween stays alive until a step plays it, which leaves time to
    // chain callbacks such as OnComplete after the creating call.
    EXPECT_TRUE(tween.IsActive());

    world.Step(kFrame);
    EXPECT_TRUE(Near(box.GetPosition(), kEnd));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenSystem, ATweenCreatedInUpdatePlaysInThatFramesTweensPhase) {
    World world;
    auto& launcher = world.CreateObject("Launcher").AddComponent<Launcher>();
    launcher.end = kEnd;
    // A single step is enough: Update creates the tween and the tweens phase of the same frame
    // plays it to its end.
    world.Step(kFrame);
    EXPECT_TRUE(Near(launcher.GetTransform().GetPosition(), kEnd));
}

TEST(TweenSystem, ATweenCreatedByACallbackWaitsForTheNextFrame) {
    World world;
    Transform& box = world.CreateObject("Box").GetTransform();
    Value trigger;
    // The trigger completes during the first step's tweens phase, so the move is born while that
    // phase is running. It must wait one frame, unlike a tween made in Update.
    trigger.To(1.0f, 0.0f).OnComplete([&] { Tweens::Move(box, kEnd, 0.0f); });
    world.Step(kFrame);
    EXPECT_TRUE(Near(box.GetPosition(), Vectors::Zero)) << "created during the tweens phase";
    world.Step(kFrame);
    EXPECT_TRUE(Near(box.GetPosition(), kEnd));
}

TEST(TweenSystem, KillStopsWithoutTheCompletionCallbackUnlessAskedToComplete) {
    struct Case { bool complete; float expectedValue; int expectedCompletions; };
    // Five frames of 0.1 s bring a linear one-second tween to 0.5. A plain kill leaves it there
    // with no completion; a completing kill writes 1 and runs the callback once.
    const Case cases[] = {{false, 0.5f, 0}, {true, 1.0f, 1}};
    for (const Case& c : cases) {
        World world;
        Value value;
        int completions = 0;
        Tween tween = value.To(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        StepFrames(world, 5);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_NEAR(value.current, c.expectedValue, 1e-5f) << "complete " << c.complete;
        // Ten more frames would carry a surviving tween past its end, so an unchanged value shows
        // that it really stopped.
        StepFrames(world, 10);
        EXPECT_NEAR(value.current, c.expectedValue, 1e-5f) << "complete " << c.complete;
        EXPECT_EQ(completions, c.expectedCompletions) << "complete " << c.complete;
    }
}

TEST(TweenSystem, KillingBeforeTheFirstUpdateLeavesTheTargetUntouched) {
    World world;
    Value value;
    int starts = 0;
    // With zero duration this tween would start and finish in the next step, so no write and no
    // start means the kill took effect before then.
    value.To(1.0f, 0.0f).OnStart([&] { ++starts; }).Kill();
    StepFrames(world, 2);
    EXPECT_EQ(value.writes, 0);
    EXPECT_EQ(starts, 0);
}

TEST(TweenSystem, KillByTargetStopsOnlyThatTargetsTweens) {
    World world;
    Transform& a = world.CreateObject("A").GetTransform();
    Transform& b = world.CreateObject("B").GetTransform();
    int completions = 0;
    Tweens::Move(a, kEnd, 1.0f).OnComplete([&] { ++completions; });
    Tweens::Scale(a, 2.0f, 1.0f).OnComplete([&] { ++completions; }).Pause();
    Tweens::Move(b, kEnd, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(a)) << "a paused tween still counts";
    EXPECT_TRUE(Tweens::IsTweening(&a));

    world.Step(kFrame);
    // The count covers the paused scale as well as the running move.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    const Vector3 stoppedAt = a.GetPosition();
    // Twenty frames are twice the tweens' duration: b arrives, while a stays where the kill left
    // it.
    StepFrames(world, 20);
    EXPECT_TRUE(Near(a.GetPosition(), stoppedAt));
    EXPECT_TRUE(Near(b.GetPosition(), kEnd));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::Kill(a), 0);
}

TEST(TweenSystem, KillByTargetWithCompleteJumpsEveryTweenToItsEnd) {
    World world;
    Transform& box = world.CreateObject("Box").GetTransform();
    int completions = 0;
    Tweens::Move(box, kEnd, 1.0f).OnComplete([&] { ++completions; });
    // Still inside its five-second delay when killed after one frame. Completing it must skip the
    // delay, write the full scale and run its callback.
    Tweens::Scale(box, 3.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
    world.Step(kFrame);
    Tweens::Kill(box, true);
    EXPECT_TRUE(Near(box.GetPosition(), kEnd));
    EXPECT_TRUE(Near(box.GetLocalScale(), Vector3(3.0f)));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Many targets, so their index spreads, collides and closes the holes kills leave; every other one is
// killed, then a third of the rest get a new tween and the old one killed in the same frame.
TEST(TweenSystem, KillByTargetAmongManyTargetsFindsExactlyThatTargetsTweens) {
    World world;
    constexpr int kBoxes = 1500;
    std::vector<Transform*> boxes;
    // Each box gets a move, and each third one a scale too. Ten seconds is far longer than the two
    // frames stepped here, so no tween ends by itself and the kill counts stay exact.
    for (int i = 0; i < kBoxes; ++i) {
        boxes.push_back(&world.CreateObject("Box").GetTransform());
        Tweens::Move(*boxes.back(), kEnd, 10.0f);
        if (i % 3 == 0) Tweens::Scale(*boxes.back(), 2.0f, 10.0f);
    }
    world.Step(kFrame);
    // Even boxes go first. Box 0 loses two tweens and box 2 loses one, since 2 has no scale.
    for (int i = 0; i < kBoxes; i += 2) ASSERT_EQ(Tweens::Kill(*boxes[i]), i % 3 == 0 ? 2 : 1) << "box " << i;
    // Visits boxes 1, 7, 13 and so on, which are odd and had no scale. The kill removes the
    // original move and the one just added, so the last call leaves exactly one.
    for (int i = 1; i < kBoxes; i += 6) {
        Tweens::Move(*boxes[i], -kEnd, 10.0f);
        Tweens::Kill(*boxes[i]);
        Tweens::Move(*boxes[i], -kEnd, 10.0f);
    }
    world.Step(kFrame);
    for (int i = 0; i < kBoxes; ++i) EXPECT_EQ(Tweens::IsTweening(*boxes[i]), i % 2 == 1) << "box " << i;
    // Boxes 1 and 5 hold one tween and box 3 holds two, its move and its scale. The boxes that
    // were given new moves also hold one.
    for (int i = 1; i < kBoxes; i += 2) EXPECT_EQ(Tweens::Kill(*boxes[i]), (i - 1) % 6 == 0 || i % 3 != 0 ? 1 : 2) << "box " << i;
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A completion callback run by a kill may start another tween of the same target: that one lives on.
TEST(TweenSystem, KillByTargetLeavesTheTweensItsCallbacksStart) {
    World world;
    Transform& box = world.CreateObject("Box").GetTransform();
    Tweens::Move(box, kEnd, 1.0f).OnComplete([&] { Tweens::Scale(box, 2.0f, 1.0f); });
    world.Step(kFrame);
    // The return value counts the move alone, not the scale that its completion callback started
    // during the kill.
    EXPECT_EQ(Tweens::Kill(box, true), 1);
    EXPECT_TRUE(Tweens::IsTweening(box));
    StepFrames(world, 12);
    EXPECT_TRUE(Near(box.GetLocalScale(), Vector3(2.0f)));
}

TEST(TweenSystem, OnStartFiresOnceWhenTheDelayHasPassedAndTheStartIsReadThen) {
    World world;
    Value value;
    std::vector<int> startFrames;
    // Declared outside the loops because the start callback records it. The first loop leaves it
    // at 3, so the second runs frames 3 to 8 without repeating or skipping one.
    int frame = 0;
    value.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.3f).OnStart([&] { startFrames.push_back(frame); });
    for (frame = 1; frame <= 2; ++frame) world.Step(kFrame);
    EXPECT_EQ(value.writes, 0) << "nothing is written during the delay";
    // The start value is read when the delay ends, so the tween must run from 4 and not from the
    // value it was created with.
    value.current = 4.0f;   // moved by something else before the tween starts
    for (; frame <= 8; ++frame) world.Step(kFrame);
    EXPECT_EQ(startFrames, std::vector<int>{3}) << "three 0.1 s frames make the 0.3 s delay";
    // Started at 0.3 s from 4: at 0.8 s it is half-way to 10.
    EXPECT_NEAR(value.current, 7.0f, 1e-4f);
}

TEST(TweenSystem, ALinkedTweenDiesSilentlyWithItsObject) {
    World world;
    SceneObject& owner = world.CreateObject("Owner");
    Value value;
    int completions = 0;
    Tween tween = value.To(1.0f, 1.0f).SetLink(owner).OnComplete([&] { ++completions; });
    StepFrames(world, 2);
    world.Destroy(owner);
    world.Step(kFrame);   // destroyed at the end of this frame
    // Counted after the frame of the destruction, because the tween may still have written during
    // it.
    const int writesWhileAlive = value.writes;
    StepFrames(world, 20);
    EXPECT_EQ(value.writes, writesWhileAlive) << "nothing is written once the object is gone";
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenSystem, ATweenWhoseTransformIsDestroyedNeverTouchesItAgain) {
    // Covers both ways to lose the transform: the child destroyed at once, or taken along when its
    // parent is destroyed.
    for (bool immediate : {false, true}) {
        World world;
        SceneObject& parent = world.CreateObject("Parent");
        SceneObject& child = world.CreateObject("Child", &parent.GetTransform());
        Transform& transform = child.GetTransform();
        int completions = 0;
        Tween move = Tweens::Move(transform, kEnd, 1.0f).OnComplete([&] { ++completions; });
        // Endless, so it can't finish by itself; an active count of 0 later has to come from the
        // loss of its target.
        Tweens::ShakeRotation(transform, 1.0f).SetLoops(-1);
        world.Step(kFrame);
        if (immediate) {
            world.DestroyImmediate(child);
        } else {
            world.Destroy(parent);
        }
        // The memory goes at the end of a frame; the sanitizer build catches any later write.
        StepFrames(world, 15);
        EXPECT_EQ(completions, 0) << "immediate " << immediate;
        EXPECT_FALSE(move.IsActive()) << "immediate " << immediate;
        EXPECT_EQ(Tweens::ActiveCount(), 0) << "immediate " << immediate;
        // Passes just the address, since the object behind it is gone by now.
        EXPECT_FALSE(Tweens::IsTweening(&transform)) << "immediate " << immediate;
    }
}

TEST(TweenSystem, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    World world;
    world.GetTime().timeScale = 0.0f;
    Value gameTime;
    Value realTime;
    gameTime.To(1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time, so a time scale of 0 doesn't hold it.
    realTime.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    StepFrames(world, 5);
    EXPECT_NEAR(gameTime.current, 0.0f, 1e-6f);
    EXPECT_NEAR(realTime.current, 0.5f, 1e-5f);
    // At scale 2 a 0.1 s frame moves the game-time tween by 0.2, from 0 to 0.2. The real-time one
    // gains 0.1 and goes from 0.5 to 0.6.
    world.GetTime().timeScale = 2.0f;
    world.Step(kFrame);
    EXPECT_NEAR(gameTime.current, 0.2f, 1e-5f);
    EXPECT_NEAR(realTime.current, 0.6f, 1e-5f);
}

TEST(TweenSystem, LoopsEndWhereTheirKindSays) {
    struct Case {
        int loops;
        LoopType type;
        float valueAtOneAndAHalfLoops;   // at 1.5 s; for one loop, the end
        float end;
        const char* name;
    };
    // At 1.5 s the second loop is half done. Restart is at 0.5 on the way up and Yoyo at 0.5 on
    // the way down, while Incremental starts that loop from 1 and reads 1.5.
    const Case cases[] = {
        {1, LoopType::Restart, 1.0f, 1.0f, "once"},
        {2, LoopType::Restart, 0.5f, 1.0f, "restart twice"},
        {2, LoopType::Yoyo, 0.5f, 0.0f, "yoyo there and back"},
        {3, LoopType::Yoyo, 0.5f, 1.0f, "yoyo there, back and there"},
        {3, LoopType::Incremental, 1.5f, 3.0f, "incremental thrice"},
    };
    for (const Case& c : cases) {
        World world;
        Value value;
        int steps = 0;
        int completions = 0;
        Tween tween = value.To(1.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completions; });
        // The reported duration includes the loops: three loops of one second give 3.
        EXPECT_FLOAT_EQ(tween.Duration(), static_cast<float>(c.loops)) << c.name;
        StepFrames(world, 15);
        EXPECT_NEAR(value.current, c.valueAtOneAndAHalfLoops, 1e-4f) << c.name;
        // Goes one frame past the end, which leaves room for rounding in the summed frame times.
        // Three loops need 30 - 15 + 1 = 16 more frames. For one loop the sum is -4, but that
        // tween already ended within the first 15.
        StepFrames(world, c.loops * 10 - 15 + 1);
        EXPECT_NEAR(value.current, c.end, 1e-5f) << c.name;
        EXPECT_EQ(steps, c.loops) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST(TweenSystem, ARelativeEndlessYoyoSwingsBetweenItsStartAndStartPlusTheOffset) {
    World world;
    Transform& pickup = world.CreateObject("Pickup").GetTransform();
    pickup.SetLocalPosition({4.0f, 1.0f, 0.0f});
    // SetRelative turns 0.5 into an offset, so y swings between 1.0 and 1.5 and doesn't travel to
    // 0.5.
    Tween bob = Tweens::LocalMoveY(pickup, 0.5f, 0.4f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    EXPECT_TRUE(std::isinf(bob.Duration()));
    // Both start outside the swing, so the first frame replaces them with real positions.
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int frame = 1; frame <= 400; ++frame) {   // 50 loops
        world.Step(0.05f);
        lowest = std::min(lowest, pickup.GetLocalPosition().y);
        highest = std::max(highest, pickup.GetLocalPosition().y);
        // Eight frames of 0.05 s make one 0.4 s loop. Frame 8 ends the first loop at 1.5 and frame
        // 16 the second at 1.0; checking each turn over 50 loops would reveal a slow drift.
        if (frame % 8 == 0) {
            const float expected = (frame / 8) % 2 == 1 ? 1.5f : 1.0f;
            ASSERT_NEAR(pickup.GetLocalPosition().y, expected, 1e-4f) << "frame " << frame;
        }
    }
    EXPECT_NEAR(lowest, 1.0f, 1e-4f);
    EXPECT_NEAR(highest, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(pickup.GetLocalPosition().x, 4.0f);
    EXPECT_TRUE(bob.IsPlaying());
}

TEST(TweenSystem, OneAxisMovesLeaveTheOtherAxesToWhoeverElseMovesThem) {
    World world;
    Transform& box = world.CreateObject("Box").GetTransform();
    Tweens::MoveY(box, 2.0f, 1.0f).SetEase(Ease::Linear);
    StepFrames(world, 5);
    // Changes x and z halfway and hands y back as it was. A tween that wrote the whole position
    // would undo the 7 and the -1 in the next frame.
    box.SetPosition({7.0f, box.GetPosition().y, -1.0f});
    StepFrames(world, 5);
    EXPECT_TRUE(Near(box.GetPosition(), {7.0f, 2.0f, -1.0f}));
}

TEST(TweenSystem, AHandleReadsDeadAfterCompletionEvenWhenItsSlotServesANewTween) {
    World world;
    Value first;
    Value second;
    Tween old = first.To(1.0f, 0.0f);
    world.Step(kFrame);
    ASSERT_FALSE(old.IsActive());

    int secondCompletions = 0;
    int staleCompletions = 0;
    Tween fresh = second.To(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++secondCompletions; });
    world.Step(kFrame);
    // The pool hands out the slot freed last first, so `fresh` took the old tween's slot; many
    // more make sure whatever the pool does, the slot is in use again.
    for (int i = 0; i < 50; ++i) second.To(1.0f, 1.0f);
    // None of these calls may reach the slot's new owner: a kill would end `fresh`, a pause would
    // hold it back, and the new callback would replace its own.
    old.Kill();
    old.Pause();
    old.SetEase(Ease::InBack).OnComplete([&] { ++staleCompletions; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(fresh.IsActive());
    // `fresh` and the fifty extra tweens, with nothing counted for the dead handle.
    EXPECT_EQ(Tweens::ActiveCount(), 51);
    // With the frame stepped before, this makes ten, the full second that `fresh` needs to
    // complete.
    StepFrames(world, 9);
    EXPECT_EQ(secondCompletions, 1);
    EXPECT_EQ(staleCompletions, 0);
    EXPECT_FALSE(Tween().IsActive()) << "a default handle is dead";
}

TEST(TweenSystem, AKeptTweenPausesPlaysRestartsAndRewinds) {
    World world;
    Value value;
    int completions = 0;
    int starts = 0;
    Tween tween = value.To(1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnStart([&] { ++starts; })
                      .OnComplete([&] { ++completions; });
    StepFrames(world, 3);
    tween.Pause();
    // Paused frames don't count: three before the pause and seven after it make up the one-second
    // duration.
    StepFrames(world, 3);
    EXPECT_NEAR(value.current, 0.3f, 1e-5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    StepFrames(world, 7);
    EXPECT_TRUE(tween.IsActive()) << "kept once complete";
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(completions, 1);

    // Writes the start value at once and keeps playing, whereas Rewind below writes it and stays
    // paused until Play.
    tween.Restart();
    EXPECT_NEAR(value.current, 0.0f, 1e-6f);
    StepFrames(world, 4);
    EXPECT_NEAR(value.current, 0.4f, 1e-5f);
    tween.Rewind();
    EXPECT_NEAR(value.current, 0.0f, 1e-6f);
    StepFrames(world, 4);
    EXPECT_NEAR(value.current, 0.0f, 1e-6f) << "rewound tweens wait paused";
    tween.Play();
    StepFrames(world, 10);
    EXPECT_EQ(completions, 2);
    // The start callback ran in the first run alone; neither Restart nor Rewind arms it again.
    EXPECT_EQ(starts, 1);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenSystem, CallbacksMayKillTheirOwnTweenOrOthersAndReplaceOrClearThemselves) {
    World world;
    Value selfKilled;
    Value victim;
    Value replacer;
    Value clearer;
    int completions = 0;
    int replacedRuns = 0;
    int clearingRuns = 0;
    Tween victimTween = victim.To(1.0f, 1.0f).OnComplete([&] { ++completions; });
    // Declared before it is assigned because the callback captures it by reference and uses it
    // after the assignment. The next two handles follow the same pattern.
    Tween self;
    self = selfKilled.To(1.0f, 1.0f).OnUpdate([&] {
        // The tween is killed inside its own first update and takes the other one with it. That
        // leaves a single write for the first and no completion for either.
        self.Kill();
        victimTween.Kill();
    }).OnComplete([&] { ++completions; });
    Tween replacing;
    replacing = replacer.To(1.0f, 0.5f).OnUpdate([&] {
        // Replaces the callback while it is running. Half a second is five updates; the first runs
        // the original, which leaves four for the replacement.
        replacing.OnUpdate([&] { ++replacedRuns; });
    });
    Tween clearing;
    clearing = clearer.To(1.0f, 0.5f).OnUpdate([&] {
        ++clearingRuns;
        // Clears the callback from inside itself, so the counter stops at 1 although the tween
        // plays on.
        clearing.OnUpdate(nullptr);
    });
    StepFrames(world, 10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(selfKilled.writes, 1);
    EXPECT_FALSE(victimTween.IsActive());
    EXPECT_EQ(replacedRuns, 4) << "the replacement runs from the next update on";
    EXPECT_EQ(clearingRuns, 1);
}

TEST(TweenSystem, KillAllStopsEverythingAndCountsIt) {
    World world;
    Transform& box = world.CreateObject("Box").GetTransform();
    Value value;
    Tweens::Move(box, kEnd, 1.0f);
    value.To(1.0f, 1.0f);
    // The sequence takes over the two tweens appended to it, so the count is the move, the value
    // tween and the sequence.
    Tweens::CreateSequence().Append(Tweens::Scale(box, 2.0f, 1.0f)).Append(value.To(0.0f, 1.0f));
    EXPECT_EQ(Tweens::ActiveCount(), 3) << "a sequence counts once";
    world.Step(kFrame);
    EXPECT_EQ(Tweens::KillAll(), 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    const int writes = value.writes;
    StepFrames(world, 3);
    EXPECT_EQ(value.writes, writes);
}
