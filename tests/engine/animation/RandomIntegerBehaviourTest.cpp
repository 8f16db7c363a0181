/*
 * Checks the integer that RandomIntegerBehaviour writes into an animator parameter each time its
 * state is entered. The controller idles, jumps on a trigger and returns by itself, which gives
 * repeated entries, and the picks are compared with a sequence drawn beforehand from the same
 * seed.
 */
#include <gtest/gtest.h>

#include "AnimationTestScene.h"
#include "engine/animation/RandomIntegerBehaviour.h"
#include "engine/math/Random.h"

using namespace Engine;
using namespace EngineTests;

namespace {

// An idle that picks its variant on entry, entered again from a short one-shot jump.
std::shared_ptr<AnimatorController> IdleWithVariants(std::vector<int> choices) {
    auto controller = std::make_shared<AnimatorController>("Pet");
    // 7 is in none of the tested lists, so an untouched default cannot pass for a pick.
    controller->AddInteger("idleAnimId", 7);
    controller->AddTrigger("Jump");
    controller->AddState("Idle", AnimationClip::Looping("Idle", 1.0f))
        .AddBehaviour(std::make_shared<RandomIntegerBehaviour>("idleAnimId", std::move(choices)));
    controller->AddState("Jump", AnimationClip::Once("Jump", 0.125f));
    controller->AddTransition("Idle", "Jump", {AnimatorCondition::If("Jump")});
    // Needs no trigger: the jump leaves for the idle once its 0.125 s clip has played through.
    controller->AddTransition("Jump", "Idle").WithExitTime(1.0f);
    return controller;
}

} // namespace

TEST(RandomIntegerBehaviour, EmptyListSetsZero) {
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", IdleWithVariants({})).animator;
    EXPECT_EQ(animator.GetInteger(Hash("idleAnimId")), 0) << "the default 7 is overwritten on entry";
}

TEST(RandomIntegerBehaviour, EveryEntryPicksAnElementWithTheSeededRandom) {
    const std::vector<int> choices = {3, 5, 9};
    // Draws the reference sequence, one index from 0 to 2 for each expected entry.
    Random::InitState(1234);
    std::vector<int> expected;
    for (int i = 0; i < 6; ++i) expected.push_back(choices[static_cast<size_t>(Random::Range(0, 3))]);

    // Seeded again before the scene is built, because entering the first idle already takes a
    // draw. One extra draw would shift every later pick.
    Random::InitState(1234);
    AnimationTestScene scene;
    Animator& animator = *scene.Add("Pet", IdleWithVariants(choices)).animator;
    std::vector<int> picked = {animator.GetInteger(Hash("idleAnimId"))};
    while (picked.size() < expected.size()) {
        animator.SetTrigger(Hash("Jump"));
        scene.Steps(12);   // into the jump and back into the idle
        // Still being in the jump would mean reading the previous pick again, so the loop stops
        // here if the steps did not suffice.
        ASSERT_EQ(animator.GetCurrentStateShortNameHash(), Hash("Idle"));
        picked.push_back(animator.GetInteger(Hash("idleAnimId")));
    }
    EXPECT_EQ(picked, expected);
}
