/*
 * Builds a single state graph in code and hands the same read-only instance to every caller.
 * Locomotion is the hub: Appear and Jump fall back to it when their clips end, while the held
 * states return when their bool turns false. Death, Appear and the two jumps can be entered from
 * any state. Gameplay steers the graph through the named parameters and hears back through the
 * events placed on two of the clips.
 */
#include "game/pets/templates/PetAnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "game/pets/RandomAnimBehaviour.h"

namespace Gameplay::Characters {

std::shared_ptr<const Engine::AnimatorController> PetAnimatorController::Controller() {
    // A function-local static: the graph is built on the first call, and the language guarantees a
    // single build even when several threads call at once.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using Engine::AnimationClip;
        using Engine::AnimatorCondition;
        auto built = std::make_shared<Engine::AnimatorController>("Pet");
        // The conditions below refer to these parameters by name, so a rename has to be made in
        // both places.
        built->AddFloat("Speed");
        built->AddFloat("SpeedForward");
        built->AddFloat("SpeedSide");
        built->AddBool("LongIdle");
        built->AddTrigger("OnAppear");
        built->AddBool("Aggressive");
        built->AddTrigger("Jump");
        built->AddBool("LongJump");
        built->AddBool("Attack");
        built->AddBool("Salvation");
        built->AddTrigger("Dead");
        built->AddInteger(PetAnimatorParameters::kIdleAnimIdName);

        built->AddState("Locomotion", AnimationClip::Looping("Run", kRunLength));
        // One behaviour object is made along with the shared controller, not one for each pet.
        built->AddState("LongIdle", AnimationClip::Looping("LongIdle", kIdleLength))
            .AddBehaviour(std::make_shared<RandomAnimBehaviour>());
        built->AddState("Appear", AnimationClip::Once("Appear", kAppearLength)
                                      .AddEvent(kAppearLength, PetAnimatorParameters::kAppearCompleteEvent));
        // The event lies 0.3 s into a 0.8 s loop; its time has to stay within the clip's length to
        // be reached.
        built->AddState("Aggressive", AnimationClip::Looping("Resist", kResistLength)
                                          .AddEvent(kStartResistanceMoveTime,
                                                    PetAnimatorParameters::kStartResistanceMoveEvent));
        built->AddState("LongJump", AnimationClip::Looping("LongJump", kLongJumpLength));
        built->AddState("Jump", AnimationClip::Once("Jump", kJumpLength));
        built->AddState("Attack", AnimationClip::Looping("Bite", kBiteLength));
        built->AddState("Salvation", AnimationClip::Looping("Salvation", kSalvationLength));
        built->AddState("Death", AnimationClip::Once("Death", kDeathLength));

        constexpr float kBlend = 0.1f;
        // Being an any-state transition, this lets a pet die out of a bite or a leap without
        // passing through Locomotion first.
        built->AddAnyStateTransition("Death", {AnimatorCondition::If("Dead")});
        built->AddAnyStateTransition("Appear", {AnimatorCondition::If("OnAppear")});
        built->AddAnyStateTransition("LongJump", {AnimatorCondition::If("LongJump")});
        built->AddAnyStateTransition("Jump", {AnimatorCondition::If("Jump")});

        // No parameter ends these two states; the exit time alone does.
        built->AddTransition("Appear", "Locomotion").WithExitTime(1.0f);
        built->AddTransition("Jump", "Locomotion").WithExitTime(1.0f);
        built->AddTransition("Locomotion", "Salvation", {AnimatorCondition::If("Salvation")}).WithDuration(kBlend);
        built->AddTransition("Locomotion", "Attack", {AnimatorCondition::If("Attack")});
        built->AddTransition("Locomotion", "Aggressive", {AnimatorCondition::If("Aggressive")}).WithDuration(kBlend);
        built->AddTransition("Locomotion", "LongIdle", {AnimatorCondition::If("LongIdle")}).WithDuration(kBlend);
        built->AddTransition("LongIdle", "Locomotion", {AnimatorCondition::IfNot("LongIdle")}).WithDuration(kBlend);
        built->AddTransition("Salvation", "Locomotion", {AnimatorCondition::IfNot("Salvation")}).WithDuration(kBlend);
        // A straining pet can bite straight away, without first dropping back to Locomotion.
        built->AddTransition("Aggressive", "Attack", {AnimatorCondition::If("Attack")});
        built->AddTransition("Aggressive", "Locomotion", {AnimatorCondition::IfNot("Aggressive")}).WithDuration(kBlend);
        // When a leap ends with Attack set, this condition and the plain return to Locomotion both
        // hold. The narrower cases are therefore listed first, which matters if the animator takes
        // the first match. The two exits from Attack follow the same pattern.
        built->AddTransition("LongJump", "Attack", {AnimatorCondition::IfNot("LongJump"), AnimatorCondition::If("Attack")});
        built->AddTransition("LongJump", "Aggressive",
                             {AnimatorCondition::IfNot("LongJump"), AnimatorCondition::If("Aggressive")});
        built->AddTransition("LongJump", "Locomotion", {AnimatorCondition::IfNot("LongJump")});
        built->AddTransition("Attack", "Aggressive", {AnimatorCondition::IfNot("Attack"), AnimatorCondition::If("Aggressive")});
        built->AddTransition("Attack", "Locomotion", {AnimatorCondition::IfNot("Attack")});
        return built;
    }();
    return controller;
}

} // namespace Gameplay::Characters
