/*
 * Checks that a character animator turns its calls into parameters of the engine's Animator, and
 * the events of the playing clip into signals of its own. A small scene gives one object an
 * Animator with a controller and then adds the character. Parameter checks read the animator
 * straight after the call, while those on states and clip events step the world first. Without an
 * Animator the calls must do nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/player/characters/CharacterAnimator.h"
#include "game/shell/templates/PlayerTemplate.h"

using Engine::Animator;
using Gameplay::Characters::CharacterAnimator;

namespace {

// The members are initialised in the order they are declared: the object needs the world, and the
// two references need the object. Reordering them would use something not yet built.
struct AnimatorScene {
    Engine::World world;
    Engine::SceneObject& object = world.CreateObject("Character");
    Animator& animator;
    CharacterAnimator& character;

    explicit AnimatorScene(std::shared_ptr<const Engine::AnimatorController> controller =
                               Gameplay::Characters::PlayerTemplate::Controller())
        : animator(object.AddComponent<Animator>()), character(AddCharacter(object, animator, std::move(controller))) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }

private:
    // Runs inside the constructor's initialiser list, so it is static and touches no member. The
    // controller is set first, so the animator's parameters are in place when the character is
    // added.
    static CharacterAnimator& AddCharacter(Engine::SceneObject& object, Animator& animator,
                                           std::shared_ptr<const Engine::AnimatorController> controller) {
        animator.SetController(std::move(controller));
        return object.AddComponent<CharacterAnimator>();
    }
};

int Hash(const char* name) { return Animator::StringToHash(name); }

} // namespace

struct BoolCase {
    void (CharacterAnimator::*call)(bool);
    const char* parameter;
};
const BoolCase kBoolCases[] = {
    {&CharacterAnimator::DoEscape, "Escape"}, {&CharacterAnimator::DoAttack, "Attack"},
    {&CharacterAnimator::DoOnHand, "OnHand"}, {&CharacterAnimator::DoArmed, "Armed"},
    {&CharacterAnimator::DoTarget, "Target"}, {&CharacterAnimator::DoSalute, "Salute"},
    {&CharacterAnimator::DoPush, "Push"},     {&CharacterAnimator::DoBoss, "Boss"},
    {&CharacterAnimator::DoChop, "Chop"},     {&CharacterAnimator::SetPetTaming, "PetTaming"},
    {&CharacterAnimator::DoIdle, "Idle"},
};

TEST(CharacterAnimator, EachCallSetsItsNamedParameter) {
    AnimatorScene scene;
    // Both values are tried with no frame in between, so no transition can run and change what was
    // just written.
    for (const BoolCase& test : kBoolCases) {
        (scene.character.*test.call)(true);
        EXPECT_TRUE(scene.animator.GetBool(Hash(test.parameter))) << test.parameter;
        (scene.character.*test.call)(false);
        EXPECT_FALSE(scene.animator.GetBool(Hash(test.parameter))) << test.parameter;
    }
    scene.character.SetSpeed(4.5f);
    scene.character.SetAttackSpeed(1.5f);
    scene.character.SetDirection({-0.25f, 0.75f});
    EXPECT_FLOAT_EQ(scene.animator.GetFloat(Hash("Speed")), 4.5f);
    EXPECT_FLOAT_EQ(scene.animator.GetFloat(Hash("AttackSpeed")), 1.5f);
    EXPECT_FLOAT_EQ(scene.animator.GetFloat(Hash("Horizontal")), -0.25f);
    EXPECT_FLOAT_EQ(scene.animator.GetFloat(Hash("Vertical")), 0.75f);
    scene.character.DoDie(false);
    EXPECT_TRUE(scene.animator.GetBool(Hash("Dead"))) << "the trigger ignores its argument";
}

// With IdleCount at 3 the index must lie in 0 to 2, and 60 draws should meet all three. The fixed
// seed keeps the draws repeatable.
TEST(CharacterAnimator, IdlePicksAVariationOnlyWhenTurnedOn) {
    Engine::Random::InitState(11);
    AnimatorScene scene;
    scene.animator.SetInteger(Hash("IdleCount"), 3);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        scene.character.DoIdle(true);
        const int index = scene.animator.GetInteger(Hash("IdleIndex"));
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 3u);
    // Turning idle off must leave the last index alone, so a 2 written by hand has to survive.
    scene.animator.SetInteger(Hash("IdleIndex"), 2);
    scene.character.DoIdle(false);
    EXPECT_EQ(scene.animator.GetInteger(Hash("IdleIndex")), 2);
    EXPECT_FALSE(scene.animator.GetBool(Hash("Idle")));
}

// The first call leaves the trigger pending, and two frames take the transition and use it up. A
// second call during the Dead state must be dropped, since a trigger left pending could start the
// state again.
TEST(CharacterAnimator, SetTriggerDoesNothingWhileThatStateIsPlaying) {
    AnimatorScene scene;
    scene.character.SetTrigger(Hash("Dead"));
    EXPECT_TRUE(scene.animator.GetBool(Hash("Dead")));
    scene.Frames(2);
    ASSERT_TRUE(scene.animator.GetCurrentStateInfo().IsName("Dead"));
    EXPECT_FALSE(scene.animator.GetBool(Hash("Dead"))) << "consumed by the transition";
    scene.character.SetTrigger(Hash("Dead"));
    EXPECT_FALSE(scene.animator.GetBool(Hash("Dead")));
}

// The events sit well inside the half-second loop: Hit falls at 0.1 and 0.6 s, and 60 steps of
// 1/60 s end at 1.0, before its third turn at 1.1. Rounding at the end can therefore not change a
// count.
TEST(CharacterAnimator, RelaysTheClipsAnimationEvents) {
    auto controller = std::make_shared<Engine::AnimatorController>("Events");
    controller->AddState("Strike", Engine::AnimationClip::Looping("Strike", 0.5f)
                                       .AddEvent(0.1f, "Hit")
                                       .AddEvent(0.2f, "Push")
                                       .AddEvent(0.3f, "FallingComplete")
                                       .AddEvent(0.4f, "GettingUpComplete"));
    AnimatorScene scene(controller);
    int hits = 0, pushes = 0, falls = 0, getUps = 0;
    scene.character.OnHit.Subscribe([&] { ++hits; });
    scene.character.OnPush.Subscribe([&] { ++pushes; });
    scene.character.OnFallingComplete.Subscribe([&] { ++falls; });
    scene.character.OnGettingUpComplete.Subscribe([&] { ++getUps; });
    scene.Frames(60);   // two loops of the clip
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(pushes, 2);
    EXPECT_EQ(falls, 2);
    EXPECT_EQ(getUps, 2);
}

TEST(CharacterAnimator, WithoutAnAnimatorEveryCallDoesNothing) {
    Engine::World world;
    auto& character = world.CreateObject("Bare").AddComponent<CharacterAnimator>();
    character.DoIdle(true);
    character.DoDie(true);
    character.SetSpeed(1.0f);
    character.SetTrigger(Hash("Dead"));
    character.Restart();
    EXPECT_EQ(character.GetAnimator(), nullptr);
}
