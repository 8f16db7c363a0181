/*
 * Lays tweens, gaps and callbacks on a sequence's timeline by editing its pooled record before it
 * starts. The building calls look the record up afresh, turn seconds into ticks, then pass a child
 * to the TweenSystem's Nest or change the items and duration here. `duration` is the end that
 * appending works from, and `lastItemStart` is where Join places its tween.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

namespace {

// The sequence's record while it may still be built, or null (with a log line if it has started).
Detail::TweenRecord* Building(Detail::TweenRecord* sequence) {
    if (!sequence || sequence->kind != Detail::TweenKind::Sequence) return nullptr;
    if (sequence->started) {
        Log::Warning("[Tween] A sequence that has started cannot change");
        return nullptr;
    }
    return sequence;
}

} // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
    Detail::TweenRecord* sequence = Building(Record());
    Detail::TweenRecord* child = tween.Record();
    // Slot numbers only mean something within one TweenSystem, so a tween from another one is
    // ignored.
    if (sequence && child && tween._system == _system) _system->Nest(*sequence, *child, sequence->duration);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Detail::TweenRecord* sequence = Building(Record());
    Detail::TweenRecord* child = tween.Record();
    if (sequence && child && tween._system == _system) _system->Nest(*sequence, *child, sequence->lastItemStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    Detail::TweenRecord* sequence = Building(Record());
    Detail::TweenRecord* child = tween.Record();
    if (sequence && child && tween._system == _system) _system->Nest(*sequence, *child, Detail::ToTicks(atSeconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // `lastItemStart` stays put, so a Join after the gap still lines up with the earlier item.
    if (Detail::TweenRecord* sequence = Building(Record())) sequence->duration += Detail::ToTicks(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Detail::TweenRecord* sequence = Building(Record());
    const Detail::Ticks shift = Detail::ToTicks(seconds);
    if (!sequence || shift == 0) return *this;
    // Starts, join point and end move by one shift to keep the spacing: with 500000 ticks, an item
    // at 200000 goes to 700000.
    for (Detail::SequenceItem& item : sequence->items) item.start += shift;
    sequence->lastItemStart += shift;
    sequence->duration += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Detail::TweenRecord* sequence = Building(Record())) {
        // kNoTween marks a callback. It adds no length, so callbacks appended in a row share one
        // time.
        sequence->items.push_back({sequence->duration, Detail::kNoTween, 0, std::move(callback)});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (Detail::TweenRecord* sequence = Building(Record())) {
        const Detail::Ticks at = Detail::ToTicks(atSeconds);
        sequence->items.push_back({at, Detail::kNoTween, 0, std::move(callback)});
        // A callback past the end stretches the timeline: one at 3 s makes a 2 s sequence last 3
        // s.
        sequence->duration = std::max(sequence->duration, at);
    }
    return *this;
}

} // namespace Engine
