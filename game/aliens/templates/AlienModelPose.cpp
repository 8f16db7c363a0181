/*
 * Animates an alien's limbs in code from the state of its animator. SetLimbs records how each limb
 * rests; ApplyPose then advances two clocks, builds a pose for the current state, blends it with
 * the next state's pose during a transition, and writes the result to the limbs as offsets from
 * rest. One clock runs with time, for breathing and trembling; the other runs with walking speed,
 * for the stride.
 */
#include "game/aliens/templates/AlienModelPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Gameplay::Characters {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kSpeed = Engine::Animator::StringToHash("Speed");
constexpr int kWalkState = Engine::Animator::StringToHash("Walk");
constexpr int kPanicState = Engine::Animator::StringToHash("Panic");
constexpr int kDeadState = Engine::Animator::StringToHash("Dead");
constexpr int kStrikeStates[] = {Engine::Animator::StringToHash("Strike0"), Engine::Animator::StringToHash("Strike1"),
                                 Engine::Animator::StringToHash("Strike2")};

// Smooth 0..1 for 0..1, so swings start and settle gently.
float Ease(float t) {
    // Clamping lets callers pass a range that starts below 0 or runs past 1; the curve then holds
    // at its end. Inside, 0.25 gives about 0.16 and 0.5 gives 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

float Fraction(float value) { return value - std::floor(value); }

} // namespace

AlienModelPose::Pose AlienModelPose::Pose::Lerp(const Pose& a, const Pose& b, float t) {
    return {Mix(a.bob, b.bob, t),
            Mix(a.lunge, b.lunge, t),
            Mix(a.lean, b.lean, t),
            Mix(a.roll, b.roll, t),
            Mix(a.leftArmSwing, b.leftArmSwing, t),
            Mix(a.rightArmSwing, b.rightArmSwing, t),
            Mix(a.armRaise, b.armRaise, t),
            Mix(a.leftLegSwing, b.leftLegSwing, t),
            Mix(a.rightLegSwing, b.rightLegSwing, t),
            Mix(a.antennaSway, b.antennaSway, t)};
}

// Call it while the model stands at rest: whatever the limbs hold now becomes the zero of every
// later pose.
void AlienModelPose::SetLimbs(const Limbs& limbs) {
    const auto rest = [](Engine::Transform* transform) {
        Rest result;
        if (!transform) return result;
        result.part = &transform->GetSceneObject();
        result.position = transform->GetLocalPosition();
        result.rotation = transform->GetLocalRotation();
        return result;
    };
    _torso = rest(limbs.torso);
    _leftArm = rest(limbs.leftArm);
    _rightArm = rest(limbs.rightArm);
    _leftLeg = rest(limbs.leftLeg);
    _rightLeg = rest(limbs.rightLeg);
    _leftAntenna = rest(limbs.leftAntenna);
    _rightAntenna = rest(limbs.rightAntenna);
}

void AlienModelPose::ApplyPose(const Engine::Animator& animator) {
    const float deltaTime = GetWorld().GetTime().deltaTime;
    const float speed = std::max(0.0f, animator.GetFloat(kSpeed));
    // This clock drives motion that ignores speed. The stride phase below is summed step by step
    // instead, so a change of speed changes the pace without making the legs jump: 1.2 m/s gives 2
    // strides a second.
    _clock += deltaTime;
    // About one stride per 0.6 m; capped so a sprint does not blur the legs.
    _stridePhase = Fraction(_stridePhase + deltaTime * std::min(speed / 0.6f, 4.0f));

    Pose pose = PoseOf(animator.GetCurrentStateInfo(), speed);
    if (animator.IsInTransition()) {
        pose = Pose::Lerp(pose, PoseOf(animator.GetNextStateInfo(), speed), Ease(animator.GetTransitionProgress()));
    }
    Apply(pose);
}

AlienModelPose::Pose AlienModelPose::PoseOf(const Engine::AnimatorStateInfo& state, float speed) const {
    Pose pose;
    if (state.shortNameHash == kWalkState) return Stride(speed, 1.0f);
    if (state.shortNameHash == kPanicState) {
        // The speed floor of 2 affects only how far the legs swing, at least 36 times 1.3 = 46.8
        // degrees; their pace still follows the real speed. The lines below then overwrite the
        // stride's lean and arms.
        pose = Stride(std::max(speed, 2.0f), 1.3f);
        pose.lean = -8.0f;
        pose.armRaise = 140.0f + 20.0f * std::sin(_clock * kTau * 3.0f);
        pose.leftArmSwing = -20.0f;
        pose.rightArmSwing = -20.0f;
        pose.antennaSway = 25.0f * std::sin(_clock * kTau * 5.0f);
        return pose;
    }
    for (int variant = 0; variant < 3; ++variant) {
        if (state.shortNameHash == kStrikeStates[variant]) return Strike(variant, std::clamp(state.normalizedTime, 0.0f, 1.0f));
    }
    if (state.shortNameHash == kDeadState) {
        // Ease clamps, so the fall is complete two thirds through the state and then holds.
        const float fall = Ease(state.normalizedTime * 1.5f);
        pose.lean = -80.0f * fall;
        pose.bob = -0.15f * fall;
        pose.armRaise = 60.0f * fall;
        return pose;
    }
    // Idle: breathing and a lazy antenna sway.
    const float breath = std::sin(_clock * kTau * 0.5f);
    pose.bob = 0.015f * breath;
    pose.armRaise = 6.0f + 4.0f * breath;
    pose.antennaSway = 8.0f * std::sin(_clock * kTau * 0.35f);
    return pose;
}

AlienModelPose::Pose AlienModelPose::Stride(float speed, float amplitudeScale) const {
    Pose pose;
    // 1 m/s swings the legs 18 degrees each way; from about 2.2 m/s on, the 40 degree limit holds.
    const float amplitude = std::min(speed * 18.0f, 40.0f) * amplitudeScale;
    const float swing = std::sin(_stridePhase * kTau);
    pose.leftLegSwing = amplitude * swing;
    pose.rightLegSwing = -amplitude * swing;
    pose.leftArmSwing = -0.6f * amplitude * swing;
    pose.rightArmSwing = 0.6f * amplitude * swing;
    pose.armRaise = 10.0f;
    // Two bounces per stride, one for each foot.
    pose.bob = 0.03f * amplitudeScale * std::abs(std::sin(_stridePhase * kTau));
    pose.roll = 4.0f * amplitudeScale * swing;
    pose.lean = 5.0f;
    pose.antennaSway = -6.0f * swing;
    return pose;
}

AlienModelPose::Pose AlienModelPose::Strike(int variant, float progress) {
    // Wind up to the impact, slam, then settle back.
    float arm = 0.0f;
    float lean = 0.0f;
    float lunge = 0.0f;
    if (progress < kStrikeImpact) {
        // The wind-up takes the first 70 percent of the time to impact and the slam the rest.
        // Until then slam is clamped to 0, so the arm simply follows the wind-up to -170 degrees.
        const float windUp = Ease(progress / (0.7f * kStrikeImpact));
        const float slam = Ease((progress - 0.7f * kStrikeImpact) / (0.3f * kStrikeImpact));
        arm = Mix(-170.0f * windUp, -60.0f, slam);
        lean = Mix(-12.0f * windUp, 18.0f, slam);
        lunge = 0.12f * slam;
    } else {
        // Starts from the slam's end values, -60, 18 and 0.12, so nothing jumps at the impact. The
        // divisions need kStrikeImpact strictly between 0 and 1.
        const float settle = Ease((progress - kStrikeImpact) / (1.0f - kStrikeImpact));
        arm = Mix(-60.0f, 0.0f, settle);
        lean = Mix(18.0f, 0.0f, settle);
        lunge = Mix(0.12f, 0.0f, settle);
    }
    Pose pose;
    pose.lean = lean;
    pose.lunge = lunge;
    pose.armRaise = 10.0f;
    // Variant 0 strikes with the right arm, 1 with the left, 2 with both.
    if (variant != 1) pose.rightArmSwing = arm;
    if (variant != 0) pose.leftArmSwing = arm;
    pose.antennaSway = 0.1f * lean;
    return pose;
}

void AlienModelPose::Apply(const Pose& pose) {
    Place(_torso, Engine::Vector3(0.0f, pose.bob, pose.lunge), Engine::Euler(pose.lean, 0.0f, pose.roll));
    // A positive roll turns right upwards: the right arm goes out with +raise, the left with -raise.
    Place(_leftArm, Engine::Vector3(0.0f), Engine::Euler(pose.leftArmSwing, 0.0f, -pose.armRaise));
    Place(_rightArm, Engine::Vector3(0.0f), Engine::Euler(pose.rightArmSwing, 0.0f, pose.armRaise));
    Place(_leftLeg, Engine::Vector3(0.0f), Engine::Euler(pose.leftLegSwing, 0.0f, 0.0f));
    Place(_rightLeg, Engine::Vector3(0.0f), Engine::Euler(pose.rightLegSwing, 0.0f, 0.0f));
    Place(_leftAntenna, Engine::Vector3(0.0f), Engine::Euler(0.0f, 0.0f, pose.antennaSway));
    Place(_rightAntenna, Engine::Vector3(0.0f), Engine::Euler(0.0f, 0.0f, pose.antennaSway));
}

void AlienModelPose::Place(const Rest& rest, Engine::Vector3 offset, Engine::Quaternion turn) {
    if (!rest.part) return;
    // Built from the stored rest and not from the current transform, so poses replace each other
    // and no error piles up. With the turn on the right, it acts about the limb's own rest axes.
    rest.part->GetTransform().SetLocalPositionAndRotation(rest.position + offset, rest.rotation * turn);
}

} // namespace Gameplay::Characters
