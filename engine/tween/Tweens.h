#pragma once
// The tween functions game code calls, one per kind of motion. Each creates a tween in its
// target's world (the current world for getter and setter tweens) and returns its handle:
//   Tweens::Move(transform, end, 0.4f).SetEase(Ease::InOutSine).OnComplete([this] { Land(); });
// Nothing changes inside the call: the first update is in the next tweens phase. A transform
// tween has its transform as target and dies silently with the transform's object.
#include <concepts>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

enum class RotateMode : unsigned char {
    Fast,            // the shortest way to the end rotation, never more than half a turn
    FastBeyond360,   // through the Euler angles as given, so +360 on an axis is a whole turn
};

// What the colour, fade and fill tweens work on: anything with these accessors (renderers,
// interface images, canvas groups, materials).
template <typename T>
concept HasColor = requires(T& target, const Color& color) {
    { target.GetColor() } -> std::convertible_to<Color>;
    target.SetColor(color);
};
template <typename T>
concept HasAlpha = requires(T& target, float alpha) {
    { target.GetAlpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};
template <typename T>
concept HasFillAmount = requires(T& target, float amount) {
    { target.GetFillAmount() } -> std::convertible_to<float>;
    target.SetFillAmount(amount);
};

namespace Detail {
template <typename T>
TweenSystem* SystemFor(T& target) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return &target.GetWorld().template System<TweenSystem>();
    } else {
        return TweenSystem::Current();
    }
}

template <typename T>
const Object* LifetimeOf(const T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return &target;
    } else {
        return nullptr;
    }
}
} // namespace Detail

namespace Tweens {

// ---- position, in world space (Move) or the parent's space (LocalMove); one axis keeps the others live
Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);

// ---- rotation to Euler angles in degrees, or to a rotation (always the shortest way)
Tween Rotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& transform, Quaternion end, float duration);
Tween LocalRotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Quaternion end, float duration);

// ---- local scale
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);

// ---- jumps: `numJumps` arcs rising `jumpPower` above the straight line, ending exactly at `end`
Tween Jump(Transform& transform, Vector3 end, float jumpPower, int numJumps, float duration);
Tween LocalJump(Transform& transform, Vector3 end, float jumpPower, int numJumps, float duration);

// ---- punches: a swing towards `punch` (added to the start; degrees for rotation) that decays
// back to the start value. `vibrato` is swings per second; `elasticity` in [0, 1] is how far it
// swings back past the start (0: never).
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// ---- shakes: random offsets of up to `strength` (per axis with a vector; degrees for rotation),
// `vibrato` a second, each turning up to `randomness` degrees away from straight back across the
// start; with fadeOut they shrink towards the end. Always ends at the start value. The offsets
// come from the effects' stream (Random::Effects), so a seeded run shakes the same and a shake
// never moves the simulation's stream.
Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

Sequence CreateSequence();

// ---- any value through a getter and setter, in the current world (no target unless SetTarget)
template <Detail::TweenableValue T, typename Getter, typename Setter>
Tween To(Getter getter, Setter setter, T end, float duration) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->To(std::move(getter), std::move(setter), end, duration) : Tween();
}

// ---- colour, alpha and fill of anything that has them; the target is the object itself, and a
// scene component or object takes the tween with it when destroyed.
template <HasColor T>
Tween Color(T& target, Engine::Color end, float duration) {
    TweenSystem* system = Detail::SystemFor(target);
    if (!system) return Tween();
    return system->CreateValue([&target] { return Detail::PackValue(Engine::Color(target.GetColor())); },
                               [&target](const Vector4& value) {
                                   target.SetColor(Detail::UnpackValue<Engine::Color>(value));
                               },
                               Detail::PackValue(end), duration, &target, Detail::LifetimeOf(target));
}

// The alpha alone: a canvas group's own alpha, or a colour's alpha with its colour left live.
template <typename T>
    requires HasAlpha<T> || HasColor<T>
Tween Fade(T& target, float alpha, float duration) {
    TweenSystem* system = Detail::SystemFor(target);
    if (!system) return Tween();
    if constexpr (HasAlpha<T>) {
        return system->CreateValue([&target] { return Vector4(static_cast<float>(target.GetAlpha()), 0, 0, 0); },
                                   [&target](const Vector4& value) { target.SetAlpha(value.x); },
                                   Vector4(alpha, 0.0f, 0.0f, 0.0f), duration, &target, Detail::LifetimeOf(target));
    } else {
        return system->CreateValue([&target] { return Detail::PackValue(Engine::Color(target.GetColor())); },
                                   [&target](const Vector4& value) {
                                       target.SetColor(Detail::UnpackValue<Engine::Color>(value));
                                   },
                                   Vector4(0.0f, 0.0f, 0.0f, alpha), duration, &target, Detail::LifetimeOf(target),
                                   Detail::MaskW);
    }
}

template <HasFillAmount T>
Tween FillAmount(T& target, float end, float duration) {
    TweenSystem* system = Detail::SystemFor(target);
    if (!system) return Tween();
    return system->CreateValue([&target] { return Vector4(static_cast<float>(target.GetFillAmount()), 0, 0, 0); },
                               [&target](const Vector4& value) { target.SetFillAmount(value.x); },
                               Vector4(end, 0.0f, 0.0f, 0.0f), duration, &target, Detail::LifetimeOf(target));
}

// ---- queries and kills by target: a transform's own world, otherwise the current world
bool IsTweening(const Transform& transform);
bool IsTweening(const void* target);
int Kill(const Transform& transform, bool complete = false);
int Kill(const void* target, bool complete = false);
int KillAll(bool complete = false);
int ActiveCount();

} // namespace Tweens

} // namespace Engine
