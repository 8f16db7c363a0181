/*
 * Runs the animation phase of a frame in three passes over registered components. Animators
 * advance first, poses then read their animator's new state, and constraints come last so they act
 * on the finished pose. Disabled or inactive components stay registered and are skipped.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Constraint.h"
#include "engine/animation/ProceduralPose.h"
#include "engine/core/World.h"

namespace Engine {

void AnimationSystem::Register(Animator& animator) { _animators.Add(animator); }
void AnimationSystem::Unregister(const Animator& animator) { _animators.Remove(animator); }
void AnimationSystem::Register(ProceduralPose& pose) { _poses.Add(pose); }
void AnimationSystem::Unregister(const ProceduralPose& pose) { _poses.Remove(pose); }
void AnimationSystem::Register(Constraint& constraint) { _constraints.Add(constraint); }
void AnimationSystem::Unregister(const Constraint& constraint) { _constraints.Remove(constraint); }

void AnimationSystem::OnAnimation(float deltaTime) {
    World& world = GetWorld();
    const float unscaledDeltaTime = world.GetTime().unscaledDeltaTime;
    _animators.ForEach([&](Animator& animator) {
        if (!animator.IsActiveAndEnabled()) return;
        // Animators in unscaled mode ignore the time scale, so they can keep moving while the game
        // is slowed.
        animator.Advance(animator.GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
    });
    _poses.ForEach([&](ProceduralPose& pose) {
        if (!pose.IsActiveAndEnabled()) return;
        const Animator* animator = pose.GetAnimator();
        // Without a running animator the pose is not applied this frame.
        if (!animator || !animator->IsActiveAndEnabled()) return;
        world.SafeCall(pose, "ApplyPose", [&] { pose.ApplyPose(*animator); });
    });
    _constraints.ForEach([&](Constraint& constraint) {
        if (constraint.IsActiveAndEnabled()) constraint.Apply();
    });
}

} // namespace Engine
