/*
 * Computes what a tween shows at a given fraction of a loop and writes it to the transform or
 * through the setter. CaptureStart comes first: it reads the target's present state into `from`,
 * derives `to` and, for shakes, draws the random path. Render then eases the fraction, shifts the
 * range for incremental loops and writes according to the kind, using only what was captured,
 * except that masked components are read afresh. Positions, scales, angles and quaternions all
 * travel as four-component vectors, so one pair of fields serves every kind.
 */
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"

namespace Engine::Detail {

namespace {

// Exact at both ends (a finished tween sits exactly on its end value), unlike a + (b - a) * t.
template <typename T>
T Mix(const T& a, const T& b, float t) {
    // Also extrapolates, as overshooting eases need: t = 1.2 gives -0.2a + 1.2b, past the end
    // value.
    return a * (1.0f - t) + b * t;
}

// Bit i of the mask lets component i of `written` through: 0b010 takes y alone and keeps the rest
// of `current`.
Vector4 Merge(const Vector4& current, const Vector4& written, std::uint8_t mask) {
    Vector4 result = current;
    for (int i = 0; i < 4; ++i) {
        if (mask & (1u << i)) result[i] = written[i];
    }
    return result;
}

Vector4 FromQuaternion(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first while the vector keeps it last; the two conversions must stay
// mirror images.
Quaternion ToQuaternion(const Vector4& v) { return {v.w, v.x, v.y, v.z}; }
Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }

// World-space kinds are the listed exceptions, so a new one has to be added here or it will be
// read and written in local space.
bool IsLocal(TweenKind kind) {
    return kind != TweenKind::Position && kind != TweenKind::Rotation && kind != TweenKind::EulerRotation &&
           kind != TweenKind::Jump;
}

Vector3 ReadPosition(const TweenRecord& record) {
    return IsLocal(record.kind) ? record.transform->GetLocalPosition() : record.transform->GetPosition();
}

void WritePosition(TweenRecord& record, Vector3 position) {
    if (record.mask != MaskAll) {
        // Axes outside the mask are read at the moment of writing, so whatever else moves them
        // during the tween is not overwritten.
        position = Xyz(Merge(Vector4(ReadPosition(record), 0.0f), Vector4(position, 0.0f), record.mask));
    }
    if (IsLocal(record.kind)) {
        record.transform->SetLocalPosition(position);
    } else {
        record.transform->SetPosition(position);
    }
}

Quaternion ReadRotation(const TweenRecord& record) {
    return IsLocal(record.kind) ? record.transform->GetLocalRotation() : record.transform->GetRotation();
}

void WriteRotation(TweenRecord& record, Quaternion rotation) {
    if (IsLocal(record.kind)) {
        record.transform->SetLocalRotation(rotation);
    } else {
        record.transform->SetRotation(rotation);
    }
}

Vector3 ReadEuler(const TweenRecord& record) {
    return IsLocal(record.kind) ? record.transform->GetLocalEulerAngles() : record.transform->GetEulerAngles();
}

void WriteEuler(TweenRecord& record, Vector3 degrees) {
    if (IsLocal(record.kind)) {
        record.transform->SetLocalEulerAngles(degrees);
    } else {
        record.transform->SetEulerAngles(degrees);
    }
}

// The start of each value kind, read from the target (rotations as quaternions).
Vector4 ReadStart(const TweenRecord& record) {
    switch (record.kind) {
        case TweenKind::Sequence: return Vector4(0.0f);
        case TweenKind::Value: return record.getter();
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation: return FromQuaternion(ReadRotation(record));
        case TweenKind::EulerRotation:
        case TweenKind::LocalEulerRotation: return Vector4(ReadEuler(record), 0.0f);
        case TweenKind::LocalScale:
        case TweenKind::PunchScale:
        case TweenKind::ShakeScale: return Vector4(record.transform->GetLocalScale(), 0.0f);
        case TweenKind::Position:
        case TweenKind::LocalPosition:
        case TweenKind::Jump:
        case TweenKind::LocalJump:
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition: return Vector4(ReadPosition(record), 0.0f);
    }
    return Vector4(0.0f);
}

// `back` turned by up to maxDegrees either way about a random axis across it.
Vector3 TurnAway(Vector3 back, float maxDegrees) {
    // The cross product gives an axis perpendicular to `back`, but vanishes if the random vector
    // lies along it. Up is tried next, and Right serves when `back` itself is vertical.
    Vector3 axis = Normalized(glm::cross(back, Random::Effects().OnUnitSphere()));
    if (axis == Vectors::Zero) axis = Normalized(glm::cross(back, Vectors::Up));
    if (axis == Vectors::Zero) axis = Vectors::Right;
    return Rotate(AngleAxis(Random::Effects().Range(-maxDegrees, maxDegrees), axis), back);
}

// Each point swings roughly back across the start, shrinking towards the end when fading out.
void BuildShake(TweenRecord& record) {
    // `count` is swings per second here: 10 over 0.5 s makes 5 segments. The minimum of two
    // guarantees one point between the fixed ends.
    const int segments = std::max(2, static_cast<int>(static_cast<double>(record.count) * ToSeconds(record.duration)));
    const Vector3 strength = Xyz(record.value);
    // The first and last points stay zero because the loop fills only those between, so the shake
    // leaves from and returns to the start value.
    record.shakePoints.assign(static_cast<size_t>(segments) + 1, Vectors::Zero);
    Vector3 direction = Random::Effects().OnUnitSphere();
    for (int i = 1; i < segments; ++i) {
        if (i > 1) direction = TurnAway(-direction, record.power);
        // With 5 segments, points 1 to 4 are scaled by 0.8, 0.6, 0.4 and 0.2.
        const float scale = record.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        record.shakePoints[static_cast<size_t>(i)] = direction * strength * scale;
    }
}

Vector3 ShakeOffset(const TweenRecord& record, float t) {
    const int segments = static_cast<int>(record.shakePoints.size()) - 1;
    if (segments < 1) return Vectors::Zero;
    const float along = Clamp01(t) * static_cast<float>(segments);
    // At t = 1 with 5 segments `along` is 5; capping the segment at 4 mixes points 4 and 5 fully
    // towards the last instead of reading beyond it.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    const auto at = static_cast<size_t>(segment);
    return Mix(record.shakePoints[at], record.shakePoints[at + 1], along - static_cast<float>(segment));
}

// A decaying swing that starts towards the punch; swings back across the start are scaled by
// elasticity, and it is exactly zero at the end.
Vector3 PunchOffset(const TweenRecord& record, float t) {
    // Eased progress can leave [0, 1], where the fading factor 1 - t would grow above one or turn
    // negative.
    if (t <= 0.0f || t >= 1.0f) return Vectors::Zero;
    // `count` is the number of half waves: with 4, t = 0.125 is the first peak, at 0.875 of the
    // punch. Every second half wave is negative and takes the elasticity.
    const float wave = std::sin(kPi * static_cast<float>(record.count) * t);
    const float swing = wave >= 0.0f ? wave : wave * record.power;
    return Xyz(record.value) * (swing * (1.0f - t));
}

float JumpHeight(const TweenRecord& record, float t) {
    // `count` hops share the progress, each a parabola peaking at `power`. With 2 hops, t = 0.25
    // is halfway through the first and gives full height; t = 1 wraps to 0, on the ground.
    const float hops = Clamp01(t) * static_cast<float>(record.count);
    const float along = hops - std::floor(hops);
    return record.power * 4.0f * along * (1.0f - along);
}

Quaternion MixRotation(const TweenRecord& record, float t) {
    const Quaternion from = ToQuaternion(record.from);
    const Quaternion to = ToQuaternion(record.to);
    // The ends bypass the interpolation so that its rounding cannot leave a finished rotation
    // slightly off.
    if (t == 0.0f) return from;
    if (t == 1.0f) return to;
    return SlerpUnclamped(from, to, t);
}

} // namespace

// Returns the slot to default values, releasing the callbacks, curve and shake points it held.
// Index and generation identify the slot to handles, so they survive; the generation is not
// advanced here.
void TweenRecord::Reset() {
    const std::uint32_t keptIndex = index;
    const std::uint32_t keptGeneration = generation;
    *this = TweenRecord();
    index = keptIndex;
    generation = keptGeneration;
}

// Fixes both ends of the motion from the target as it is now, so calling it again later gives a
// relative tween a new end and a shake a new path.
void CaptureStart(TweenRecord& record) {
    if (record.kind == TweenKind::Sequence) return;
    record.from = ReadStart(record);
    switch (record.kind) {
        case TweenKind::Rotation:
        case TweenKind::LocalRotation: {
            const Quaternion start = ToQuaternion(record.from);
            Quaternion end = ToQuaternion(record.value);
            if (!record.endIsQuaternion) {
                // A relative turn adds degrees to the start's Euler angles: from a yaw of 30, a
                // value of 90 ends at 120.
                end = Euler(record.relative ? EulerAngles(start) + Xyz(record.value) : Xyz(record.value));
            }
            record.to = FromQuaternion(end);
            return;
        }
        case TweenKind::PunchPosition:
        case TweenKind::PunchScale:
        case TweenKind::PunchRotation:
            record.to = record.from;
            return;
        case TweenKind::ShakePosition:
        case TweenKind::ShakeScale:
        case TweenKind::ShakeRotation:
            record.to = record.from;
            BuildShake(record);
            return;
        default: {
            const Vector4 end = record.relative ? record.from + record.value : record.value;
            // Masked-out components get the same start and end, so they contribute no change,
            // incremental loops included.
            record.to = Merge(record.from, end, record.mask);
            return;
        }
    }
}

void Render(TweenRecord& record, float fraction, int loop) {
    const float t = EasedProgress(record, fraction);
    // An incremental loop plays the same change again from where the last one ended.
    const float repeats = record.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    // Going from 2 to 5, loop 2 (counted from 0) adds 6 and runs from 8 to 11.
    const Vector4 change = (record.to - record.from) * repeats;
    const Vector4 from = record.from + change;
    const Vector4 to = record.to + change;
    switch (record.kind) {
        case TweenKind::Sequence: return;
        case TweenKind::Value: {
            Vector4 value = Mix(from, to, t);
            // Components outside the mask are handed back to the setter as the getter reports them
            // now, not as captured.
            if (record.mask != MaskAll) value = Merge(record.getter(), value, record.mask);
            record.setter(value);
            return;
        }
        case TweenKind::Position:
        case TweenKind::LocalPosition: WritePosition(record, Xyz(Mix(from, to, t))); return;
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vector3 position = Xyz(Mix(from, to, t));
            // The hop is added on top of the straight path before the mask applies, so masking out
            // y removes it.
            position.y += JumpHeight(record, t);
            WritePosition(record, position);
            return;
        }
        case TweenKind::Rotation:
        // Quaternion components cannot be shifted by adding, so repeats extend the progress
        // instead: halfway through loop 2 the turn is applied 2.5 times.
        case TweenKind::LocalRotation: WriteRotation(record, MixRotation(record, t + repeats)); return;
        case TweenKind::EulerRotation:
        case TweenKind::LocalEulerRotation: WriteEuler(record, Xyz(Mix(from, to, t))); return;
        case TweenKind::LocalScale: record.transform->SetLocalScale(Xyz(Mix(from, to, t))); return;
        case TweenKind::PunchPosition:
            record.transform->SetLocalPosition(Xyz(record.from) + PunchOffset(record, t));
            return;
        case TweenKind::PunchScale:
            record.transform->SetLocalScale(Xyz(record.from) + PunchOffset(record, t));
            return;
        case TweenKind::PunchRotation:
            // Multiplying on the right applies the offset about the start rotation's own axes.
            record.transform->SetLocalRotation(ToQuaternion(record.from) * Euler(PunchOffset(record, t)));
            return;
        case TweenKind::ShakePosition:
            record.transform->SetLocalPosition(Xyz(record.from) + ShakeOffset(record, t));
            return;
        case TweenKind::ShakeScale:
            record.transform->SetLocalScale(Xyz(record.from) + ShakeOffset(record, t));
            return;
        case TweenKind::ShakeRotation:
            record.transform->SetLocalRotation(ToQuaternion(record.from) * Euler(ShakeOffset(record, t)));
            return;
    }
}

// The order of precedence is named ease, function, then curve; a custom ease with no function and
// no keys runs linearly. Results are not clamped here.
float EasedProgress(const TweenRecord& record, float fraction) {
    if (!record.customEase) return Easing::Evaluate(record.ease, fraction, record.overshoot);
    if (record.easeFunction) return record.easeFunction(fraction);
    const std::vector<Keyframe>& keys = record.curve.Keys();
    if (keys.empty()) return fraction;
    // The curve's own time span stands for the loop, whatever its key times are.
    const float first = keys.front().time;
    const float last = keys.back().time;
    // With keys from time 2 to 6, a fraction of 0.25 samples the curve at 3.
    return record.curve.Evaluate(first + (last - first) * fraction);
}

} // namespace Engine::Detail
