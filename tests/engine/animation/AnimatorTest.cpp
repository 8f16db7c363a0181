/*
 * Steps an animator through small controllers and checks its current state, playback position and
 * parameters after a known number of frames. Parameters are set between steps; a step first tries
 * the transitions and then plays the resulting state for that frame, so a newly entered state
 * already stands at one frame. With 64 frames a second, positions in a 1 s clip are simply frames
 * divided by 64. Play and a change of controller act at once, without waiting for a step.
 */
#include <gtest/gtest.h>

#include "AnimationTestScene.h"
#include "engine/base/Log.h"

using namespace Engine;
using namespace EngineTests;

namespace {

// The pet's shape of controller: idle and run on a float, a triggered appear that returns by
// exit time, a held attack bool, and a death from any state.
std::shared_ptr<AnimatorController> PetController() {
    auto controller = std::make_shared<AnimatorController>("Pet");
    controller->AddFloat("Speed");
    controller->AddBool("Attack");
    controller->AddTrigger("OnAppear");
    controller->AddTrigger("Dead");
    controller->AddInteger("Variant");
    controller->AddState("Idle", AnimationClip::Looping("Idle", 1.0f));
    controller->AddState("Run", AnimationClip::Looping("Run", 0.5f));
    controller->AddState("Appear", AnimationClip::Once("Appear", 0.5f));
    controller->AddState("Attack", AnimationClip::Looping("Attack", 0.25f));
    controller->AddState("Variant2", AnimationClip::Looping("Variant2", 1.0f));
    controller->AddState("Death", AnimationClip::Once("Death", 1.0f));
    controller->AddAnyStateTransition("Death", {AnimatorCondition::If("Dead")});
    // The order of the transitions out of Idle is their priority, which the case with both Attack
    // and Speed set depends on.
    controller->AddTransition("Idle", "Appear", {AnimatorCondition::If("OnAppear")});
    controller->AddTransition("Idle", "Attack", {AnimatorCondition::If("Attack")});
    controller->AddTransition("Idle", "Run", {AnimatorCondition::Greater("Speed", 0.1f)});
    controller->AddTransition("Idle", "Variant2", {AnimatorCondition::Equals("Variant", 2)});
    // Together with the Greater condition this leaves a speed of exactly 0.1 without a transition
    // in either direction.
    controller->AddTransition("Run", "Idle", {AnimatorCondition::Less("Speed", 0.1f)});
    controller->AddTransition("Attack", "Idle", {AnimatorCondition::IfNot("Attack")});
    // There is no condition here, so the exit time alone brings Appear back to Idle once its clip
    // has played through.
    controller->AddTransition("Appear", "Idle").WithExitTime(1.0f);
    return controller;
}

} // namespace

TEST(Animator, StartsInTheDefaultStateAndReportsItsShortNameHash) {
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", PetController()).animator;
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle")) << "entered as the controller is set";
    // Sixteen frames are a quarter of the 1 s clip.
    scene.Steps(16);
    const AnimatorStateInfo info = animator.GetCurrentStateInfo();
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);

    // The second argument is a normalised position: 0.5 is the middle of Run's 0.5 s clip, not
    // half a second.
    animator.Play(Hash("Run"), 0.5f);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Run")) << "Play switches at once";
    EXPECT_FLOAT_EQ(animator.GetCurrentNormalizedTime(), 0.5f);
}

TEST(Animator, HashIsStableAndComputedAtCompileTime) {
    static_assert(Animator::StringToHash("Speed") == Animator::StringToHash("Speed"));
    // Names that differ just in case are different names.
    static_assert(Animator::StringToHash("Speed") != Animator::StringToHash("speed"));
    // Pinned: saved or logged hashes must read the same in every build.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // The literal does not fit a signed int, so the expected value is negative after the cast.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
}

TEST(Animator, TriggerIsConsumedByTheTransitionThatUsesIt) {
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", PetController()).animator;
    animator.SetTrigger(Hash("OnAppear"));
    // A trigger that is set can be read through GetBool, which is how the tests see whether it was
    // used up.
    EXPECT_TRUE(animator.GetBool(Hash("OnAppear")));
    scene.Steps(1);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Appear"));
    EXPECT_FALSE(animator.GetBool(Hash("OnAppear"))) << "consumed by the Idle -> Appear transition";

    // Appear is entered in the first step and left in step 33, so the last 9 of the 41 steps are
    // spent in Idle, where a trigger still set would start Appear again.
    scene.Steps(40);   // Appear (0.5 s) ends and returns to Idle by its exit time
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle")) << "a consumed trigger does not fire again";
}

TEST(Animator, TriggerWaitsUntilATransitionCanUseIt) {
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", PetController()).animator;
    animator.SetFloat(Hash("Speed"), 1.0f);
    scene.Steps(1);
    ASSERT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Run"));

    animator.SetTrigger(Hash("OnAppear"));   // Run has no transition on it
    scene.Steps(4);
    EXPECT_TRUE(animator.GetBool(Hash("OnAppear"))) << "still set: nothing used it";
    animator.SetFloat(Hash("Speed"), 0.0f);
    // One step takes one transition here: this one returns from Run to Idle, and the waiting
    // trigger is used in the next.
    scene.Steps(1);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle"));
    scene.Steps(1);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Appear")) << "used at the first chance";

    animator.SetTrigger(Hash("OnAppear"));
    animator.ResetTrigger(Hash("OnAppear"));
    // Long enough for Appear to end and for Idle to look at the trigger again, so a reset that did
    // nothing would show as a second Appear.
    scene.Steps(40);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle")) << "a reset trigger fires nothing";
}

TEST(Animator, ConditionsOnParametersSwitchStates) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so a plain function pointer can hold them.
        void (*set)(Animator&);
        const char* expected;
    };
    const Case cases[] = {
        {"bool true", [](Animator& a) { a.SetBool(Hash("Attack"), true); }, "Attack"},
        {"float above", [](Animator& a) { a.SetFloat(Hash("Speed"), 0.2f); }, "Run"},
        {"float at the threshold is not above", [](Animator& a) { a.SetFloat(Hash("Speed"), 0.1f); }, "Idle"},
        {"int equal", [](Animator& a) { a.SetInteger(Hash("Variant"), 2); }, "Variant2"},
        {"int different", [](Animator& a) { a.SetInteger(Hash("Variant"), 1); }, "Idle"},
        {"earlier transition wins",
         [](Animator& a) {
             // Both conditions hold in Idle; Attack wins because its transition was added before
             // the one to Run.
             a.SetBool(Hash("Attack"), true);
             a.SetFloat(Hash("Speed"), 1.0f);
         },
         "Attack"},
        {"any state first", [](Animator& a) {
             // The trigger for Appear is set too and Idle could use it, yet the transition from
             // any state is tried before Idle's own.
             a.SetTrigger(Hash("Dead"));
             a.SetTrigger(Hash("OnAppear"));
         }, "Death"},
    };
    for (const Case& c : cases) {
        AnimationTestScene scene;
        Animator& animator = *scene.Add("Pet", PetController()).animator;
        // Parameters are set before the first step, so each row is decided by a single evaluation
        // that starts in Idle.
        c.set(animator);
        scene.Steps(1);
        EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash(c.expected)) << c.what;
    }
}

TEST(Animator, ConditionsTurningBackReturnToTheFormerState) {
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", PetController()).animator;
    animator.SetBool(Hash("Attack"), true);
    // Attack has one transition of its own, which needs the bool to be off, so further steps with
    // it on change nothing.
    scene.Steps(3);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Attack")) << "a held bool stays in its state";
    animator.SetBool(Hash("Attack"), false);
    scene.Steps(1);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle"));
}

TEST(Animator, AnyStateTransitionDoesNotRestartItsOwnStateUnlessAllowed) {
    for (const bool allowSelf : {false, true}) {
        auto controller = std::make_shared<AnimatorController>("Alien");
        controller->AddBool("Panic");
        controller->AddState("Idle", AnimationClip::Looping("Idle", 1.0f));
        controller->AddState("Panic", AnimationClip::Looping("Panic", 1.0f));
        // The bool stays true for the whole run, so this transition's condition keeps holding even
        // once Panic is the current state.
        AnimatorTransition& toPanic = controller->AddAnyStateTransition("Panic", {AnimatorCondition::If("Panic")});
        if (allowSelf) toPanic.AllowTransitionToSelf();

        AnimationTestScene scene;
        Animator& animator = *scene.Add("Alien", controller).animator;
        animator.SetBool(Hash("Panic"), true);
        // The first step enters Panic and plays it for that frame, so without restarts all 32
        // frames count and the position is 0.5; with restarts it stays at one frame, 1/64.
        scene.Steps(32);
        ASSERT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Panic"));
        // Restarted every frame, the state never gets past one frame of playback.
        EXPECT_FLOAT_EQ(animator.GetCurrentNormalizedTime(), allowSelf ? kStep : 32 * kStep) << allowSelf;
    }
}

TEST(Animator, ExitTimeTransitionLeavesAfterTheClipHasPlayed) {
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", PetController()).animator;
    animator.Play(Hash("Appear"));
    scene.Steps(32);   // exactly the clip's 0.5 s
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Appear"));
    EXPECT_FLOAT_EQ(animator.GetCurrentNormalizedTime(), 1.0f);
    // The clip's end was reached by playing, after that frame's transitions had been tried, so the
    // exit waits for this step.
    scene.Steps(1);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle")) << "tried at the start of the next frame";
    EXPECT_FLOAT_EQ(animator.GetCurrentNormalizedTime(), kStep) << "and the new state already played that frame";
}

TEST(Animator, ExitTimeBelowOneOnALoopIsTriedAtThatPointOfEveryLoop) {
    auto controller = std::make_shared<AnimatorController>("Character");
    controller->AddBool("Salute");
    controller->AddState("Idle", AnimationClip::Looping("Idle", 1.0f));
    controller->AddState("Salute", AnimationClip::Once("Salute", 1.0f));
    // Both parts must hold together: the bool has to be on at the moment playback passes the half.
    controller->AddTransition("Idle", "Salute", {AnimatorCondition::If("Salute")}).WithExitTime(0.5f);

    AnimationTestScene scene;
    Animator& animator = *scene.Add("Player", controller).animator;
    scene.Steps(40);   // past the first loop's half with the bool off
    animator.SetBool(Hash("Salute"), true);
    // 40 and 56 frames make 96, or 1.5 loops. The bool came on at 0.625, after the first half had
    // passed, so the second loop's half is the first chance.
    scene.Steps(56);   // frame 96: the second loop reaches its half
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle")) << "waits for the next half, not the one missed";
    scene.Steps(1);
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Salute"));
}

TEST(Animator, StateSpeedParameterScalesPlayback) {
    auto controller = std::make_shared<AnimatorController>("Character");
    controller->AddFloat("AttackSpeed", 1.0f);
    // The state's own speed and the parameter multiply, so 2 times 1.5 gives 3, and 8 frames move
    // playback by 0.375 instead of 0.125.
    controller->AddState("Attack", AnimationClip::Looping("Attack", 1.0f)).SetSpeed(2.0f).SetSpeedParameter("AttackSpeed");

    AnimationTestScene scene;
    Animator& animator = *scene.Add("Alien", controller).animator;
    animator.SetFloat(Hash("AttackSpeed"), 1.5f);
    scene.Steps(8);
    EXPECT_FLOAT_EQ(animator.GetCurrentNormalizedTime(), 8 * kStep * 3.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().speed, 3.0f);
}

TEST(Animator, TransitionWithDurationBlendsBothStates) {
    auto controller = std::make_shared<AnimatorController>("Pet");
    controller->AddTrigger("Go");
    controller->AddState("Idle", AnimationClip::Looping("Idle", 1.0f));
    controller->AddState("Run", AnimationClip::Looping("Run", 1.0f));
    // A blend of 0.25 s takes 16 frames, so the first 8 steps end halfway through it and the next
    // 8 finish it.
    controller->AddTransition("Idle", "Run", {AnimatorCondition::If("Go")}).WithDuration(0.25f);

    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", controller).animator;
    animator.SetTrigger(Hash("Go"));
    // The trigger is taken in the first of these steps, and that frame already counts towards the
    // blend and towards Run's own playback.
    scene.Steps(8);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle")) << "the source stays current while blending";
    EXPECT_EQ(animator.GetNextStateInfo().shortNameHash, Hash("Run"));
    EXPECT_FLOAT_EQ(animator.GetTransitionProgress(), 0.5f);
    EXPECT_FLOAT_EQ(animator.GetNextStateInfo().normalizedTime, 8 * kStep);
    scene.Steps(8);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Run"));
    // Zero stands for no next state once the blend is over.
    EXPECT_EQ(animator.GetNextStateInfo().shortNameHash, 0);
    // Run has been playing since the blend began and keeps its position when it becomes current,
    // so it stands at 16 frames and not at 0.
    EXPECT_FLOAT_EQ(animator.GetCurrentNormalizedTime(), 16 * kStep);
}

TEST(Animator, DoesNotAdvanceWhileDisabledOrInactive) {
    struct Case {
        const char* what;
        void (*off)(AnimatedObject&);
    };
    // Three ways of stopping an animator that have to look the same from outside.
    const Case cases[] = {
        {"component disabled", [](AnimatedObject& a) { a.animator->SetEnabled(false); }},
        {"object inactive", [](AnimatedObject& a) { a.object->SetActive(false); }},
        {"speed zero", [](AnimatedObject& a) { a.animator->SetSpeed(0.0f); }},
    };
    for (const Case& c : cases) {
        AnimationTestScene scene;
        AnimatedObject pet = scene.Add("Pet", PetController());
        scene.Steps(4);
        c.off(pet);
        // The trigger would take Idle to Appear in one step, so this checks that transitions stop
        // along with playback, even at speed zero where the animator is still enabled.
        pet.animator->SetTrigger(Hash("OnAppear"));
        scene.Steps(20);
        EXPECT_EQ(pet.animator->GetCurrentStateShortNameHash(), Hash("Idle")) << c.what;
        // The position stays at the 4 frames played before the stop.
        EXPECT_FLOAT_EQ(pet.animator->GetCurrentNormalizedTime(), 4 * kStep) << c.what;
    }
}

TEST(Animator, ReEnablingRestartsTheDefaultStateUnlessKept) {
    for (const bool keep : {false, true}) {
        AnimationTestScene scene;
        Animator& animator = *scene.Add("Alien", PetController()).animator;
        // Has to be set before the animator is disabled for the choice to matter.
        animator.SetKeepStateOnDisable(keep);
        animator.SetFloat(Hash("Speed"), 1.0f);
        scene.Steps(4);
        ASSERT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Run"));
        // No step runs between the two calls, so the return to Idle comes from the switching
        // itself and not from a transition; Speed is still 1 and would lead to Run.
        animator.SetEnabled(false);
        animator.SetEnabled(true);
        EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash(keep ? "Run" : "Idle")) << keep;
        EXPECT_FLOAT_EQ(animator.GetFloat(Hash("Speed")), 1.0f) << "parameters keep their values";
    }
}

TEST(Animator, UnscaledAnimatorPlaysWhileGameTimeIsStopped) {
    AnimationTestScene scene;
    Animator& scaled = *scene.Add("Pet", PetController()).animator;
    Animator& unscaled = *scene.Add("Window", PetController()).animator;
    unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    scene.world.GetTime().timeScale = 0.0f;
    // The world is stepped by the same real frame time as usual; a scale of zero stops what
    // follows game time, and the unscaled animator still gains 8 frames.
    scene.Steps(8);
    EXPECT_FLOAT_EQ(scaled.GetCurrentNormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(unscaled.GetCurrentNormalizedTime(), 8 * kStep);
}

TEST(Animator, MissingParametersAndStatesAreReportedOnceAndIgnored) {
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", PetController()).animator;
    // The capture has to be open before the first bad call, because later calls with the same name
    // stay silent.
    ScopedLogCapture logs;
    for (int i = 0; i < 3; ++i) {
        animator.SetFloat(Hash("Jump"), 1.0f);
        animator.SetFloat(Hash("Attack"), 1.0f);   // a bool, not a float
        animator.Play(Hash("Fly"));
    }
    EXPECT_FALSE(animator.HasParameter(Hash("Jump")));
    EXPECT_FLOAT_EQ(animator.GetFloat(Hash("Jump")), 0.0f);
    EXPECT_FALSE(animator.GetBool(Hash("Attack"))) << "the bool was not written through the float setter";
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle"));
    // Nine bad calls use three names, Jump, Attack and Fly, so three lines are expected. The
    // GetFloat on Jump just above adds none, as that name has been reported already.
    EXPECT_EQ(logs.Count("[Animation] 'Pet'"), 3) << "one line per missing name, however often it is used";
}

TEST(Animator, AnimatorWithoutControllerIsInert) {
    AnimationTestScene scene;
    // The component is added by hand because the scene's Add sets a controller.
    Animator& animator = scene.world.CreateObject("Empty").AddComponent<Animator>();
    ScopedLogCapture logs;
    scene.Steps(2);
    // There are no parameters to write to, so the call has to come back without effect.
    animator.SetBool(Hash("Attack"), true);
    // Zero is the answer when there is no current state.
    EXPECT_EQ(animator.GetCurrentStateShortNameHash(), 0);
    EXPECT_FALSE(animator.IsInTransition());
}
