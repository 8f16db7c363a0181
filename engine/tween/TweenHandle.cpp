/*
 * Turns each call on a handle into a lookup of the live record, then a read, a flag change or a
 * request to the tween system. No record pointer is kept between calls, so a handle whose tween is
 * gone gets null and the call falls through to a neutral answer or no effect. Queries and settings
 * accept any live record, while the controls also demand that it has no parent. Pausing and
 * playing only touch the record's flag; killing, completing, restarting and rewinding go through
 * the system.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

Detail::TweenRecord* TweenHandle::Record() const {
    return _system ? _system->Find(_index, _generation) : nullptr;
}

Detail::TweenRecord* TweenHandle::ControllableRecord() const {
    // A nested tween fails the parent test and reads as null here, although Record() still finds
    // it.
    Detail::TweenRecord* record = Record();
    return record && record->parent == Detail::kNoTween ? record : nullptr;
}

bool TweenHandle::IsActive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const Detail::TweenRecord* record = Record();
    // Both flags are needed: Play() raises `playing` without looking at `complete`, so a finished
    // tween that was kept can have both set.
    return record && record->playing && !record->complete;
}

bool TweenHandle::IsComplete() const {
    const Detail::TweenRecord* record = Record();
    return record && record->complete;
}

float TweenHandle::Duration(bool includeLoops) const {
    const Detail::TweenRecord* record = Record();
    if (!record) return 0.0f;
    const Detail::Ticks duration = includeLoops ? Detail::FullDuration(*record) : record->duration;
    // The endless marker has to be caught while still in ticks; converted to seconds it would pass
    // for an ordinary length.
    if (duration == Detail::kEndless) return std::numeric_limits<float>::infinity();
    return static_cast<float>(Detail::ToSeconds(duration));
}

float TweenHandle::Elapsed() const {
    const Detail::TweenRecord* record = Record();
    return record ? static_cast<float>(Detail::ToSeconds(record->position)) : 0.0f;
}

void TweenHandle::Kill(bool complete) {
    if (Detail::TweenRecord* record = ControllableRecord()) _system->Kill(*record, complete);
}

void TweenHandle::Complete() {
    if (Detail::TweenRecord* record = ControllableRecord()) _system->Complete(*record);
}

void TweenHandle::Pause() {
    if (Detail::TweenRecord* record = ControllableRecord()) record->playing = false;
}

void TweenHandle::Play() {
    if (Detail::TweenRecord* record = ControllableRecord()) record->playing = true;
}

void TweenHandle::TogglePause() {
    if (Detail::TweenRecord* record = ControllableRecord()) record->playing = !record->playing;
}

void TweenHandle::Restart() {
    if (Detail::TweenRecord* record = ControllableRecord()) _system->Restart(*record);
}

void TweenHandle::Rewind() {
    if (Detail::TweenRecord* record = ControllableRecord()) _system->Rewind(*record);
}

namespace Detail {

void TweenSetters::Ease(const TweenHandle& handle, Engine::Ease ease, float overshoot) {
    if (TweenRecord* record = handle.Record()) {
        record->ease = ease;
        record->overshoot = overshoot;
        // EasedProgress looks at this flag first, so clearing it is what puts the named ease back
        // in force over a curve or function set earlier.
        record->customEase = false;
        record->easeFunction = nullptr;
    }
}

void TweenSetters::Curve(const TweenHandle& handle, const AnimationCurve& curve) {
    if (TweenRecord* record = handle.Record()) {
        record->curve = curve;
        record->customEase = true;
        // A function wins over a curve in EasedProgress, so an earlier one has to go or the curve
        // would never be sampled.
        record->easeFunction = nullptr;
    }
}

void TweenSetters::Function(const TweenHandle& handle, std::function<float(float)> ease) {
    if (TweenRecord* record = handle.Record()) {
        // Read before the move below, which leaves `ease` unspecified. An empty function clears
        // the flag, and the tween falls back to its named ease.
        record->customEase = static_cast<bool>(ease);
        record->easeFunction = std::move(ease);
    }
}

void TweenSetters::Delay(const TweenHandle& handle, float seconds) {
    if (TweenRecord* record = handle.Record()) record->delay = ToTicks(seconds);
}

void TweenSetters::Loops(const TweenHandle& handle, int loops, LoopType type) {
    TweenRecord* record = handle.Record();
    if (!record) return;
    // Inside a sequence a tween has to end for the timeline to go on.
    const bool endless = loops < 0 && record->parent == kNoTween;
    // For a top-level tween -3 is stored as -1 and 0 as 1; for a nested one -3 becomes 1, a single
    // play.
    record->loops = endless ? -1 : std::max(1, loops);
    record->loopType = type;
}

void TweenSetters::Relative(const TweenHandle& handle, bool relative) {
    if (TweenRecord* record = handle.Record()) record->relative = relative;
}

void TweenSetters::AutoKill(const TweenHandle& handle, bool autoKill) {
    if (TweenRecord* record = handle.Record()) record->autoKill = autoKill;
}

void TweenSetters::Link(const TweenHandle& handle, const Object& object) {
    if (TweenRecord* record = handle.Record()) record->linkLife = object.GetLifeToken();
}

void TweenSetters::Target(const TweenHandle& handle, const void* target) {
    if (TweenRecord* record = handle.Record()) handle._system->SetTarget(*record, target);
}

void TweenSetters::Unscaled(const TweenHandle& handle, bool unscaled) {
    if (TweenRecord* record = handle.Record()) record->unscaled = unscaled;
}

void TweenSetters::Set(const TweenHandle& handle, TweenCallback which, std::function<void()> callback) {
    TweenRecord* record = handle.Record();
    if (!record) return;
    const auto slot = static_cast<unsigned>(which);
    const auto bit = static_cast<std::uint8_t>(1u << slot);
    // The mask mirrors which slots hold a callback: with 0b101 set, an empty callback for slot 2
    // clears bit 4 and leaves 0b001. It is worked out before the callback is moved away.
    const unsigned set = callback ? record->callbacksSet | bit : record->callbacksSet & ~bit;
    record->callbacksSet = static_cast<std::uint8_t>(set);
    record->callbacks[slot] = std::move(callback);
}

} // namespace Detail

} // namespace Engine
