/*
 * Plays clips that carry events through a world stepped by fixed frames and compares the frames in
 * which the handlers ran with frames worked out by hand. A controller goes to
 * AnimationTestScene::Add, handlers are registered on the animator it returns, and stepping then
 * fills the scene's shared event log. Handlers have to be registered before the steps that should
 * reach their event. The first step counts as frame 1, and a step covers the playback up to its
 * own end, so at 64 frames a second an event at 0.25 s belongs to frame 16.
 */
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "AnimationTestScene.h"

using namespace Engine;
using namespace EngineTests;

namespace {

// The one state has no transitions and no default is set explicitly, so the animator starts in it
// and stays there for the whole test.
std::shared_ptr<AnimatorController> OneClip(AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>("Test");
    controller->AddState("Play", std::move(clip));
    return controller;
}

std::shared_ptr<AnimatorController> LoopWithEvent(float clipLength, float eventTime, const char* name = "Hit") {
    return OneClip(AnimationClip::Looping("Loop", clipLength).AddEvent(eventTime, name));
}

} // namespace

TEST(AnimationEvent, FiresOncePerLoopInTheFrameThatReachesIt) {
    // Each occurrence fires in the first frame whose playback reaches it; one at the very start
    // fires in the first frame.
    struct Case {
        float clipLength;
        float eventTime;
        float step;
        int frames;
        std::vector<int> expected;
    };
    // The frame is the event time divided by the step, rounded up: 0.31 s at 60 frames a second is
    // 18.6, so frame 19, and one loop later 78.6, so frame 79. The run lengths stop one frame
    // before the next occurrence, so an event that fires early or twice shows up as an extra
    // entry.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f / 64, 127, {1, 64}},        // the loop's restart is reached at frame 64
        {1.0f, 0.25f, 1.0f / 64, 143, {16, 80}},      // exactly on a frame's end: that frame
        {1.0f, 1.0f, 1.0f / 64, 191, {64, 128}},      // at the clip's end
        {1.0f, 0.31f, 1.0f / 60, 138, {19, 79}},      // between frames: the later one
        {1.0f, 0.45f, 0.1f, 24, {5, 15}},
        {0.25f, 0.125f, 0.3125f, 3, {1, 2, 2, 3}},    // frames longer than the clip fire every loop they cover
    };
    for (const Case& c : cases) {
        AnimationTestScene scene;
        AnimatedObject pet = scene.Add("Pet", LoopWithEvent(c.clipLength, c.eventTime));
        pet.listener->Listen(*pet.animator, "Hit");
        // In the last row the frames end at 0.3125, 0.625 and 0.9375 s while the event falls at
        // 0.125, 0.375, 0.625 and 0.875 s, which gives one, two and one firings.
        scene.Steps(c.frames, c.step);
        EXPECT_EQ(scene.FramesOf("Hit"), c.expected) << "event at " << c.eventTime << ", step " << c.step;
    }
}

TEST(AnimationEvent, OnceClipFiresItsEventsOnlyOnce) {
    AnimationTestScene scene;
    AnimatedObject pet = scene.Add("Pet", OneClip(AnimationClip::Once("Death", 0.5f).AddEvent(0.5f, "DeathEnd")));
    pet.listener->Listen(*pet.animator, "DeathEnd");
    scene.Steps(200);
    // The end of a 0.5 s clip is reached at frame 32; the remaining 168 frames must not fire it
    // again.
    EXPECT_EQ(scene.FramesOf("DeathEnd"), std::vector<int>{32});
    EXPECT_GT(pet.animator->GetCurrentNormalizedTime(), 1.0f) << "the clip holds its end while time goes on";
}

TEST(AnimationEvent, FollowsGameTimeScaleAndAnimatorSpeed) {
    struct Case {
        float timeScale;
        float speed;
        std::vector<int> expected;   // over 128 frames, event at 0.5 s of a 1 s loop
    };
    // Time scale and speed multiply: 0.5 times 2 plays like 1 times 1. At a product of 0.5 the
    // event comes at frame 64 and would next come at frame 192, past the 128 that are run.
    const Case cases[] = {
        {1.0f, 1.0f, {32, 96}},
        {1.0f, 2.0f, {16, 48, 80, 112}},
        {0.5f, 1.0f, {64}},
        {0.5f, 2.0f, {32, 96}},
        {0.0f, 1.0f, {}},
        {0.0f, 2.0f, {}},
    };
    for (const Case& c : cases) {
        AnimationTestScene scene;
        AnimatedObject pet = scene.Add("Pet", LoopWithEvent(1.0f, 0.5f));
        pet.listener->Listen(*pet.animator, "Hit");
        pet.animator->SetSpeed(c.speed);
        scene.world.GetTime().timeScale = c.timeScale;
        scene.Steps(128);
        EXPECT_EQ(scene.FramesOf("Hit"), c.expected) << "time scale " << c.timeScale << ", speed " << c.speed;
    }
}

TEST(AnimationEvent, EventAtTheStartWaitsForTimeToMove) {
    AnimationTestScene scene;
    AnimatedObject pet = scene.Add("Pet", OneClip(AnimationClip::Once("Appear", 1.0f).AddEvent(0.0f, "Start")));
    pet.listener->Listen(*pet.animator, "Start");
    scene.world.GetTime().timeScale = 0.0f;
    // Frames are counted while game time stands still, so these ten use up numbers 1 to 10 and the
    // first frame with movement is 11.
    scene.Steps(10);
    EXPECT_TRUE(scene.events.empty());
    scene.world.GetTime().timeScale = 1.0f;
    scene.Steps(10);
    EXPECT_EQ(scene.FramesOf("Start"), std::vector<int>{11});
}

TEST(AnimationEvent, AnimatorsFireInCreationOrderAndEventsInTimeOrder) {
    AnimationTestScene scene;
    // The events are added latest first, so the expected order has to come from their times and
    // not from the order of the calls.
    auto clip = AnimationClip::Once("Strike", 1.0f).AddEvent(0.25f, "Second").AddEvent(0.125f, "First");
    auto controller = OneClip(clip);
    AnimatedObject a = scene.Add("A", controller);
    AnimatedObject b = scene.Add("B", controller);
    for (AnimatedObject* pet : {&b, &a}) {   // listening order does not matter
        pet->listener->Listen(*pet->animator, "Second");
        pet->listener->Listen(*pet->animator, "First");
    }
    // One step of 0.3125 s passes both 0.125 and 0.25 s, which puts all four firings into a single
    // frame and leaves their order as the thing under test.
    scene.Steps(1, 0.3125f);
    const std::vector<FiredEvent> expected = {
        {"First", 1, "A"}, {"Second", 1, "A"}, {"First", 1, "B"}, {"Second", 1, "B"}};
    EXPECT_EQ(scene.events, expected);
}

TEST(AnimationEvent, EveryHandlerOfTheNameRunsUntilItsReceiverIsGone) {
    AnimationTestScene scene;
    AnimatedObject pet = scene.Add("Pet", LoopWithEvent(0.25f, 0.125f));
    auto& other = scene.world.CreateObject("Owner").AddComponent<EventListener>();
    // This listener is not made by Add, so its log has to be set by hand before an event can reach
    // it.
    other.log = &scene.events;
    pet.listener->Listen(*pet.animator, "Hit");
    other.Listen(*pet.animator, "Hit");
    other.Listen(*pet.animator, "Other");   // never fired by this clip
    // Eight frames end at exactly 0.125 s, the first occurrence. The later runs of 16 frames cover
    // one loop of 0.25 s, so each adds one firing per handler still registered.
    scene.Steps(8);
    EXPECT_EQ(scene.events.size(), 2u) << "both receivers, once each";

    // The receiver sits on a different object from the animator, so the animator lives on and has
    // to drop the handlers of a receiver that is gone.
    scene.world.Destroy(other.GetSceneObject());
    scene.Steps(16);
    EXPECT_EQ(scene.events.size(), 3u) << "a destroyed receiver hears nothing";

    pet.animator->RemoveEventHandlers(*pet.listener);
    scene.Steps(16);
    EXPECT_EQ(scene.events.size(), 3u);
}

TEST(AnimationEvent, HandlerThatChangesTheStateStopsTheRestOfTheOldClip) {
    auto controller = std::make_shared<AnimatorController>("Alien");
    controller->AddState("Strike", AnimationClip::Once("Strike", 1.0f).AddEvent(0.125f, "Hit").AddEvent(0.25f, "Late"));
    controller->AddState("Idle", AnimationClip::Looping("Idle", 1.0f));
    AnimationTestScene scene;
    AnimatedObject alien = scene.Add("Alien", controller);
    alien.listener->Listen(*alien.animator, "Late");
    // Play takes effect inside the handler, so the animator has to notice that the clip it was
    // walking is no longer current before it goes on to the event at 0.25 s.
    alien.animator->OnEvent("Hit", *alien.listener, [&] { alien.animator->Play(Hash("Idle")); });
    scene.Steps(1, 0.3125f);   // covers both events
    EXPECT_EQ(alien.animator->GetCurrentStateShortNameHash(), Hash("Idle"));
    EXPECT_TRUE(scene.events.empty()) << "the strike was left before its later event";
}

TEST(AnimationEvent, HandlerMayRegisterAndRemoveHandlersWhileEventsFire) {
    AnimationTestScene scene;
    AnimatedObject pet = scene.Add("Pet", LoopWithEvent(0.25f, 0.125f));
    int calls = 0;
    pet.animator->OnEvent("Hit", *pet.listener, [&] {
        ++calls;
        // The handler goes on using its captures after removing itself, so the callable being run
        // has to stay alive until it returns.
        pet.animator->RemoveEventHandlers(*pet.listener);
        for (int i = 0; i < 20; ++i) pet.animator->OnEvent("Hit", *pet.listener, [&] { ++calls; });
    });
    // The event is reached once, at frame 8: the first handler counts 1 and the twenty it adds
    // count 20 in the same dispatch.
    scene.Steps(8);
    EXPECT_EQ(calls, 21) << "handlers added during the dispatch run in it; removed ones stop";
}

TEST(AnimationEvent, SteadyPlaybackAllocatesNothing) {
    auto controller = std::make_shared<AnimatorController>("Pet");
    controller->AddBool("Attack");
    controller->AddState("Idle", AnimationClip::Looping("Idle", 0.25f).AddEvent(0.1f, "Step"));
    controller->AddState("Attack", AnimationClip::Looping("Attack", 0.125f).AddEvent(0.05f, "Hit"));
    controller->AddTransition("Idle", "Attack", {AnimatorCondition::If("Attack")}).WithDuration(0.05f);
    controller->AddTransition("Attack", "Idle", {AnimatorCondition::IfNot("Attack")});
    AnimationTestScene scene;
    // Room is reserved up front because the listener appends to this vector during the counted
    // frames, and its growth would be counted as well.
    scene.events.reserve(1024);
    AnimatedObject pet = scene.Add("Pet", controller);
    pet.listener->Listen(*pet.animator, "Step");
    int hits = 0;
    pet.animator->OnEvent("Hit", *pet.listener, [&hits] { ++hits; });
    // One second of playback lets first-use allocations happen before counting starts.
    scene.Steps(64);

    ScopedAllocationCount allocations;
    for (int i = 0; i < 256; ++i) {
        // The bool flips every 32 frames, so the 256 frames hold four half-second stretches with
        // it set and cover transitions both ways, one blended and one immediate.
        pet.animator->SetBool(Hash("Attack"), (i / 32) % 2 == 1);
        scene.world.Step(kStep);
    }
    // The count is read before FramesOf is called, since that builds a vector of its own. The two
    // checks after it make sure events really fired in both states.
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(hits, 0);
    EXPECT_GT(scene.FramesOf("Step").size(), 0u);
}
