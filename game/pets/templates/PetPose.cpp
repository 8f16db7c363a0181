/*
 * Turns an animator's state and parameters into joint angles and writes them to the model. Each
 * frame ApplyPose advances the stride, asks Target for the shape the current state calls for, adds
 * what remains of the previous shape, and has Apply set the transforms. The blended result stays
 * in _current, which is also where the next change of state starts from. SetJoints has to come
 * first, since joints that were not given are skipped.
 */
#include "game/pets/templates/PetPose.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/pets/PetAnimatorParameters.h"

namespace Gameplay::Characters {

namespace {

namespace P = PetAnimatorParameters;

constexpr float kTwoPi = 2.0f * Engine::kPi;
constexpr float kEaseRate = 10.0f;        // per second: how fast the last state's shape fades
constexpr float kStrideSwing = 35.0f;     // degrees at full speed
constexpr float kIdleStrideRate = 1.2f;   // strides per second at the slowest walk
constexpr float kStrideRatePerSpeed = 2.4f;

// A sine with `perSecond` cycles per unit of `time`. Given the 0..1 clip position instead of
// seconds, a whole number of cycles starts and ends at 0, so the loop closes without a jump.
float Wave(float time, float perSecond) { return std::sin(time * perSecond * kTwoPi); }

Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

void PetPose::SetJoints(const Joints& joints, float legLength, float tailRestPitch) {
    const auto objectOf = [](Engine::Transform* transform) -> Engine::SceneObject* {
        return transform ? &transform->GetSceneObject() : nullptr;
    };
    // A joint passed as null leaves its reference empty, and Apply then passes over it, so a model
    // may lack a jaw or a tail.
    _hips = objectOf(joints.hips);
    _neck = objectOf(joints.neck);
    _jaw = objectOf(joints.jaw);
    _tail = objectOf(joints.tail);
    for (size_t i = 0; i < _legs.size(); ++i) _legs[i] = objectOf(joints.legs[i]);
    // Apply adds its offsets to this position rather than to the joint's current one, so lifts and
    // drops do not pile up from frame to frame.
    _hipsRest = joints.hips ? joints.hips->GetLocalPosition() : Engine::Vector3(0.0f);
    _legLength = legLength;
    _tailRestPitch = tailRestPitch;
    _current = Angles{};
    _current.tailPitch = tailRestPitch;
    _carry = Angles{};
    // Zero stands for no state posed yet: the first frame with another hash counts as a change and
    // eases out of the rest shape set above.
    _state = 0;
}

void PetPose::ApplyPose(const Engine::Animator& animator) {
    const Engine::Time& time = GetWorld().GetTime();
    const float speed = std::clamp(animator.GetFloat(P::kSpeed), 0.0f, 1.5f);
    // The phase is accumulated rather than computed as time times rate, so a change of speed
    // alters the pace without making the legs jump. At speed 1 it advances 1.2 + 2.4 = 3.6 strides
    // per second. Wrapping at a full turn does not show, because the phase is read only through
    // sine and cosine.
    _stridePhase = std::fmod(_stridePhase + time.deltaTime * kTwoPi * (kIdleStrideRate + kStrideRatePerSpeed * speed), kTwoPi);

    Angles target = Target(animator, static_cast<float>(time.time));
    const int state = animator.GetCurrentStateInfo().shortNameHash;
    // The three lists share one order, so index i is the same angle in each. They point into
    // `target` and the members, and writing through them changes those directly.
    const auto targetFields = Fields(target);
    const auto currentFields = Fields(_current);
    const auto carryFields = Fields(_carry);
    if (state != _state) {
        _state = state;
        // _current still holds last frame's output, including any unfinished easing, so the
        // difference from the new target hides the switch even when states change in quick
        // succession.
        for (size_t i = 0; i < kAngleCount; ++i) *carryFields[i] = *currentFields[i] - *targetFields[i];
    }
    // Exponential decay gives the same fade at any frame rate: two frames of 0.05 s shrink the
    // carry as much as one of 0.1 s. A jaw open at 35 degrees that should close is still at about
    // 13 after 0.1 s, as e^-1 is 0.37.
    const float keep = std::exp(-kEaseRate * time.deltaTime);
    for (size_t i = 0; i < kAngleCount; ++i) {
        *carryFields[i] *= keep;
        *currentFields[i] = *targetFields[i] + *carryFields[i];
    }
    Apply();
}

PetPose::Angles PetPose::Target(const Engine::Animator& animator, float time) const {
    const Engine::AnimatorStateInfo state = animator.GetCurrentStateInfo();
    // Keeps the fraction only: a normalizedTime of 2.25 is a quarter of the way through the third
    // loop and gives 0.25.
    const float clip = state.normalizedTime - std::floor(state.normalizedTime);   // 0..1 within the loop
    const float speed = std::clamp(animator.GetFloat(P::kSpeed), 0.0f, 1.5f);
    Angles pose;
    pose.tailPitch = _tailRestPitch;
    pose.tailYaw = 18.0f * Wave(time, 1.6f);

    const int hash = state.shortNameHash;
    if (hash == P::kLongIdleState) {
        switch (animator.GetInteger(P::kIdleAnimId)) {
            case 0:   // lying down, head on the paws
                // Drops and lifts are fractions of the leg length, so long and short legs fold
                // alike: 0.75 of a 0.4 leg lowers the hips by 0.3.
                pose.hipsDrop = 0.75f * _legLength;
                pose.legs = {-80.0f, -80.0f, -75.0f, -75.0f};
                pose.neckPitch = 15.0f;
                pose.tailYaw = 8.0f * Wave(time, 0.5f);
                break;
            case 1:   // sitting up
                pose.hipsDrop = 0.3f * _legLength;
                pose.hipsPitch = -28.0f;
                pose.legs = {28.0f, 28.0f, -75.0f, -75.0f};
                pose.neckPitch = -12.0f;
                break;
            default:   // nose to the ground, looking about
                pose.neckPitch = 40.0f;
                pose.neckYaw = 25.0f * Wave(time, 0.4f);
                pose.tailYaw = 30.0f * Wave(time, 3.0f);
                break;
        }
        return pose;
    }
    if (hash == P::kAggressiveState) {   // braced against the leash, tugging
        pose.hipsDrop = 0.12f * _legLength;
        pose.hipsPitch = 8.0f;
        pose.hipsShift = 0.04f * Wave(clip, 2.0f);
        pose.legs = {-25.0f, -25.0f, 18.0f, 18.0f};
        pose.neckPitch = -5.0f;
        pose.jaw = 12.0f;
        pose.tailPitch = -10.0f;
        pose.tailYaw = 0.0f;
        return pose;
    }
    if (hash == P::kLongJumpState || hash == P::kJumpState) {   // stretched out in the air
        // Pitch runs from -15 through 0 at mid-clip to 15. Negative raises the front, as in the
        // sitting shape, so the body takes off nose up and comes down nose first.
        pose.hipsPitch = -15.0f + 30.0f * clip;
        pose.legs = {-60.0f, -60.0f, 60.0f, 60.0f};
        pose.neckPitch = -10.0f;
        pose.jaw = 25.0f;
        pose.tailPitch = -80.0f;
        return pose;
    }
    if (hash == P::kAttackState) {   // snapping bites
        // Maps the sine to 0..1. At clip 0.25 snap is 1, with the jaw at 35 and the neck at 35; at
        // 0.75 it is 0, with the jaw shut and the neck at 20.
        const float snap = 0.5f + 0.5f * Wave(clip, 1.0f);
        pose.hipsPitch = 10.0f;
        pose.legs = {-20.0f, -20.0f, 15.0f, 15.0f};
        pose.neckPitch = 20.0f + 15.0f * snap;
        pose.neckYaw = 12.0f * Wave(clip, 1.0f);
        pose.jaw = 35.0f * snap;
        pose.tailPitch = -20.0f;
        pose.tailYaw = 25.0f * Wave(time, 4.0f);
        return pose;
    }
    if (hash == P::kSalvationState) {   // begging on its hind legs
        pose.hipsDrop = 0.3f * _legLength;
        pose.hipsPitch = -45.0f;
        // The front paws paddle in opposition: at clip 0.125 the wave is 1 and they stand at -75
        // and -115.
        pose.legs = {-95.0f + 20.0f * Wave(clip, 2.0f), -95.0f - 20.0f * Wave(clip, 2.0f), -80.0f, -80.0f};
        pose.neckPitch = -25.0f;
        pose.tailYaw = 30.0f * Wave(time, 3.0f);
        return pose;
    }
    if (hash == P::kDeathState) {   // over onto its side, legs stiff
        // Uses normalizedTime itself, capped at 1, because the looped `clip` would return to 0 and
        // stand the body up again.
        const float fall = std::min(1.0f, state.normalizedTime);
        pose.hipsDrop = 0.6f * _legLength * fall;
        pose.hipsRoll = 90.0f * fall;
        pose.legs = {-20.0f, -20.0f, 20.0f, 20.0f};
        pose.neckPitch = -10.0f;
        pose.tailYaw = 0.0f;
        pose.jaw = 20.0f;
        return pose;
    }
    if (hash == P::kAppearState) {   // a hop in
        // Half a sine: 0 at the start, 1 halfway and 0 again at the end, where the cap holds it so
        // the hop does not repeat.
        const float hop = std::sin(Engine::kPi * std::min(1.0f, state.normalizedTime));
        pose.hipsLift = 0.35f * _legLength * hop;
        pose.legs = {-35.0f * hop, -35.0f * hop, 35.0f * hop, 35.0f * hop};
        pose.neckPitch = -10.0f * hop;
        return pose;
    }

    // Locomotion: a trot, diagonal legs together; a bob twice a stride and a lean into turns.
    const float swing = kStrideSwing * std::min(speed, 1.2f);
    const float stride = std::sin(_stridePhase);
    pose.legs = {swing * stride, -swing * stride, -swing * stride, swing * stride};
    // The bob peaks when the legs pass the vertical and vanishes when they are spread widest,
    // since cosine is largest where the sine driving the legs is 0.
    pose.hipsLift = 0.06f * _legLength * std::min(speed, 1.0f) * std::abs(std::cos(_stridePhase));
    pose.hipsPitch = 4.0f * std::min(speed, 1.0f);
    pose.hipsRoll = -10.0f * std::clamp(animator.GetFloat(P::kSpeedSide), -1.0f, 1.0f);
    // The slow idle sway of the head fades out as the forward dip grows: at speed 0.5 this is 5
    // degrees plus or minus 2.
    pose.neckPitch = 10.0f * std::min(speed, 1.0f) + 4.0f * Wave(time, 0.3f) * (1.0f - std::min(speed, 1.0f));
    pose.tailPitch = _tailRestPitch + 15.0f * std::min(speed, 1.0f);
    pose.tailYaw = (6.0f + 14.0f * (1.0f - std::min(speed, 1.0f))) * Wave(time, 1.6f + 1.4f * speed);
    return pose;
}

// An angle added to Angles must be listed here and counted in kAngleCount, or it never reaches
// _current: ApplyPose copies only what this list names.
std::array<float*, PetPose::kAngleCount> PetPose::Fields(Angles& angles) {
    return {&angles.hipsDrop, &angles.hipsLift, &angles.hipsPitch, &angles.hipsRoll, &angles.hipsShift,
            &angles.neckPitch, &angles.neckYaw, &angles.jaw, &angles.tailYaw, &angles.tailPitch,
            &angles.legs[0], &angles.legs[1], &angles.legs[2], &angles.legs[3]};
}

void PetPose::Apply() const {
    if (Engine::Transform* hips = TransformOf(_hips)) {
        hips->SetLocalPositionAndRotation(
            _hipsRest + Engine::Vector3(0.0f, _current.hipsLift - _current.hipsDrop, _current.hipsShift),
            Engine::Euler(_current.hipsPitch, 0.0f, _current.hipsRoll));
    }
    if (Engine::Transform* neck = TransformOf(_neck)) neck->SetLocalEulerAngles({_current.neckPitch, _current.neckYaw, 0.0f});
    if (Engine::Transform* jaw = TransformOf(_jaw)) jaw->SetLocalEulerAngles({_current.jaw, 0.0f, 0.0f});
    if (Engine::Transform* tail = TransformOf(_tail)) tail->SetLocalEulerAngles({_current.tailPitch, _current.tailYaw, 0.0f});
    for (size_t i = 0; i < _legs.size(); ++i) {
        if (Engine::Transform* leg = TransformOf(_legs[i])) leg->SetLocalEulerAngles({_current.legs[i], 0.0f, 0.0f});
    }
}

} // namespace Gameplay::Characters
