/*
 * Compile-time ids for the animator, each computed from its quoted text alone: renaming a constant
 * changes nothing, while editing the text changes the id. PetAnimator passes the parameter ids to
 * the animator's setters and the event names to its handler registration.
 */
#pragma once
// The names every pet animator controller uses, hashed once: parameters, states and clip events.
#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace Gameplay::Characters::PetAnimatorParameters {

// SetSpeed writes all three speed floats together; SetOnlyDefaultSpeed writes this one and leaves
// the other two at their last values.
inline constexpr int kSpeed = Engine::HashAnimatorName("Speed");
inline constexpr int kSpeedForward = Engine::HashAnimatorName("SpeedForward");
inline constexpr int kSpeedSide = Engine::HashAnimatorName("SpeedSide");
inline constexpr int kLongIdle = Engine::HashAnimatorName("LongIdle");
// Set as a trigger, like kJump and kDead, whereas PetAnimator writes LongIdle, Aggressive,
// LongJump, Attack and Salvation as bools.
inline constexpr int kOnAppear = Engine::HashAnimatorName("OnAppear");
inline constexpr int kAggressive = Engine::HashAnimatorName("Aggressive");
inline constexpr int kJump = Engine::HashAnimatorName("Jump");
inline constexpr int kLongJump = Engine::HashAnimatorName("LongJump");
inline constexpr int kAttack = Engine::HashAnimatorName("Attack");
inline constexpr int kSalvation = Engine::HashAnimatorName("Salvation");
inline constexpr int kDead = Engine::HashAnimatorName("Dead");
// Which long-idle variant plays: 0 lying, 1 sitting, 2 sniffing about.
inline constexpr std::string_view kIdleAnimIdName = "idleAnimId";
// Hashed from the shared name, so this id and the name RandomAnimBehaviour uses by default cannot
// drift apart.
inline constexpr int kIdleAnimId = Engine::HashAnimatorName(kIdleAnimIdName);

// Kept as text, since PetAnimator hands the event names to OnEvent unhashed.
inline constexpr std::string_view kAppearCompleteEvent = "AppearComplete";
inline constexpr std::string_view kStartResistanceMoveEvent = "StartResistanceMove";

// States of the controller the pet templates build.
inline constexpr int kLocomotionState = Engine::HashAnimatorName("Locomotion");
inline constexpr int kAppearState = Engine::HashAnimatorName("Appear");
// Hashed from the same text as kLongIdle and therefore equal to it; only the call an id is passed
// to tells state from parameter.
inline constexpr int kLongIdleState = Engine::HashAnimatorName("LongIdle");
inline constexpr int kAggressiveState = Engine::HashAnimatorName("Aggressive");
inline constexpr int kLongJumpState = Engine::HashAnimatorName("LongJump");
inline constexpr int kJumpState = Engine::HashAnimatorName("Jump");
inline constexpr int kAttackState = Engine::HashAnimatorName("Attack");
inline constexpr int kSalvationState = Engine::HashAnimatorName("Salvation");
// The state's text is "Death" while the trigger's is "Dead", so this is not interchangeable with
// kDead.
inline constexpr int kDeathState = Engine::HashAnimatorName("Death");

} // namespace Gameplay::Characters::PetAnimatorParameters
