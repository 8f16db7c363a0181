/*
 * Turns calls such as Move, Punch or Shake into pooled records and returns handles to them. The
 * public functions pick a kind and pass it to a few helpers, which create the record in the
 * transform's own world and then fill in the mask, shape or rotation fields. Filling them in
 * afterwards is in time because a new tween is first updated in the next tweens phase. Functions
 * that take no transform work on the current world and return an empty result when there is none.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenRecord.h"

namespace Engine::Tweens {

namespace {

using Detail::TweenKind;
using Detail::TweenRecord;

// Uses the world the transform lives in, not World::Current(), so a tween runs in the same world
// as the object it moves even when another world is current.
TweenSystem& SystemOf(const Transform& transform) {
    return transform.GetSceneObject().GetWorld().System<TweenSystem>();
}

TweenRecord& Start(TweenKind kind, Transform& transform, Vector3 value, float duration) {
    return SystemOf(transform).Create(kind, transform, Vector4(value, 0.0f), duration);
}

// The handle has to come from the system that owns the record, since its index and generation mean
// nothing in another world's pool.
Tween Handle(Transform& transform, const TweenRecord& record) { return SystemOf(transform).HandleOf(record); }

// Sets nothing beyond the value and duration, so the record keeps its defaults for mask, power,
// count and fadeOut.
Tween Plain(TweenKind kind, Transform& transform, Vector3 value, float duration) {
    return Handle(transform, Start(kind, transform, value, duration));
}

// The mask has one bit per axis, matching ComponentMask: MoveY to 5 stores (0, 5, 0) with mask 1
// << 1 = 2, which is MaskY. The zeros on the other axes are placeholders and are not written to
// the target.
Tween OneAxis(TweenKind kind, Transform& transform, int axis, float end, float duration) {
    Vector3 value(0.0f);
    value[axis] = end;
    TweenRecord& record = Start(kind, transform, value, duration);
    record.mask = static_cast<std::uint8_t>(1u << axis);
    return Handle(transform, record);
}

// All four quaternion components go into the value. The flag is needed because Rotate with
// RotateMode::Fast uses the same kinds with an end in degrees, and the value alone does not tell
// the two apart.
Tween ToRotation(TweenKind kind, Transform& transform, Quaternion end, float duration) {
    TweenRecord& record = SystemOf(transform).Create(kind, transform, Vector4(end.x, end.y, end.z, end.w), duration);
    record.endIsQuaternion = true;
    return Handle(transform, record);
}

// power and count mean something different for each family: jump power and number of jumps, a
// punch's elasticity and number of swings, or a shake's randomness and vibrato. Only the shakes
// pass fadeOut; jumps and punches take the default.
Tween Shaped(TweenKind kind, Transform& transform, Vector3 value, float duration, float power, int count,
             bool fadeOut = true) {
    TweenRecord& record = Start(kind, transform, value, duration);
    record.power = power;
    record.count = count;
    record.fadeOut = fadeOut;
    return Handle(transform, record);
}

Tween Punch(TweenKind kind, Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Whole half-swings, at least out and back.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    return Shaped(kind, transform, punch, duration, Clamp01(elasticity), swings);
}

} // namespace

Tween Move(Transform& transform, Vector3 end, float duration) {
    return Plain(TweenKind::Position, transform, end, duration);
}
Tween MoveX(Transform& transform, float end, float duration) {
    return OneAxis(TweenKind::Position, transform, 0, end, duration);
}
Tween MoveY(Transform& transform, float end, float duration) {
    return OneAxis(TweenKind::Position, transform, 1, end, duration);
}
Tween MoveZ(Transform& transform, float end, float duration) {
    return OneAxis(TweenKind::Position, transform, 2, end, duration);
}
Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    return Plain(TweenKind::LocalPosition, transform, end, duration);
}
Tween LocalMoveX(Transform& transform, float end, float duration) {
    return OneAxis(TweenKind::LocalPosition, transform, 0, end, duration);
}
Tween LocalMoveY(Transform& transform, float end, float duration) {
    return OneAxis(TweenKind::LocalPosition, transform, 1, end, duration);
}
Tween LocalMoveZ(Transform& transform, float end, float duration) {
    return OneAxis(TweenKind::LocalPosition, transform, 2, end, duration);
}

// Every mode other than Fast takes the Euler kind. Both kinds receive the end in degrees, and
// endIsQuaternion is left unset.
Tween Rotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
    const TweenKind kind = mode == RotateMode::Fast ? TweenKind::Rotation : TweenKind::EulerRotation;
    return Plain(kind, transform, endDegrees, duration);
}
Tween Rotate(Transform& transform, Quaternion end, float duration) {
    return ToRotation(TweenKind::Rotation, transform, end, duration);
}
Tween LocalRotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
    const TweenKind kind = mode == RotateMode::Fast ? TweenKind::LocalRotation : TweenKind::LocalEulerRotation;
    return Plain(kind, transform, endDegrees, duration);
}
Tween LocalRotate(Transform& transform, Quaternion end, float duration) {
    return ToRotation(TweenKind::LocalRotation, transform, end, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    return Plain(TweenKind::LocalScale, transform, end, duration);
}
Tween Scale(Transform& transform, float end, float duration) {
    return Plain(TweenKind::LocalScale, transform, Vector3(end), duration);
}

// At least one jump is stored, so a zero or negative numJumps behaves like 1.
Tween Jump(Transform& transform, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Shaped(TweenKind::Jump, transform, end, duration, jumpPower, std::max(1, numJumps));
}
Tween LocalJump(Transform& transform, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Shaped(TweenKind::LocalJump, transform, end, duration, jumpPower, std::max(1, numJumps));
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(TweenKind::PunchPosition, transform, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(TweenKind::PunchScale, transform, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(TweenKind::PunchRotation, transform, punch, duration, vibrato, elasticity);
}

// The explicit Vector3 selects the overload below, with the same strength on all three axes;
// passing the float on would call this function again.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakePosition(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Shaped(TweenKind::ShakePosition, transform, strength, duration, randomness, vibrato, fadeOut);
}
Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Shaped(TweenKind::ShakeRotation, transform, strength, duration, randomness, vibrato, fadeOut);
}
Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                 bool fadeOut) {
    return ShakeScale(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return Shaped(TweenKind::ShakeScale, transform, strength, duration, randomness, vibrato, fadeOut);
}

// With no world alive the caller gets a default Sequence that belongs to no system, so the result
// can be returned without a null check.
Sequence CreateSequence() {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->CreateSequence() : Sequence();
}

// Looks for the address that Create stored as the target, in the transform's own world.
bool IsTweening(const Transform& transform) { return SystemOf(transform).IsTweening(&transform); }

// A pointer to a transform also lands here rather than in the overload above, and is then looked
// up in the current world, which need not be the transform's.
bool IsTweening(const void* target) {
    const TweenSystem* system = TweenSystem::Current();
    return system && system->IsTweening(target);
}

// Returns how many top-level tweens were killed. Tweens inside a sequence are not matched by their
// transform; they end with the sequence.
int Kill(const Transform& transform, bool complete) { return SystemOf(transform).Kill(&transform, complete); }

int Kill(const void* target, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Kill(target, complete) : 0;
}

// Reaches only the current world; tweens in other worlds keep playing.
int KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillAll(complete) : 0;
}

int ActiveCount() {
    const TweenSystem* system = TweenSystem::Current();
    return system ? system->ActiveCount() : 0;
}

} // namespace Engine::Tweens
