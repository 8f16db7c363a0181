/*
 * Plays pooled tweens and sequences and hands out handles made of a slot index and a generation.
 * New records wait in an incoming list until OnTweens merges them into the running list, advances
 * game-time and then real-time tweens, and finally recycles the dead. Goto is the central step: it
 * captures start values, clamps the position, renders, and fires callbacks; a sequence's rendering
 * calls Goto again for its children. Callbacks may kill or rewind the very tween that fires them,
 * so code that continues afterwards checks generation and often position too. Retired records keep
 * their slots until the frame's passes are over.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenTargetIndex.h"

namespace Engine {

using Detail::FullDuration;
using Detail::kEndless;
using Detail::kNoTween;
using Detail::Ticks;
using Detail::ToTicks;
using Detail::TweenCallback;
using Detail::TweenKind;
using Detail::TweenRecord;
using Detail::TweenStatus;

namespace Detail {
// Where a position falls: its loop, how far into it in the loop's playing direction, and how many
// loops are complete. A position on a loop boundary belongs to the loop that ends there.
struct LoopPoint {
    int loop = 0;
    // One more than `loop` exactly at a loop's end, since the boundary still belongs to the loop
    // that ends there.
    int completed = 0;
    // Already mirrored for a backward yoyo loop, so a sequence can use it directly as a place on
    // its timeline.
    Ticks local = 0;
    float fraction = 0.0f;
};
} // namespace Detail

using Detail::LoopPoint;

namespace {

// A slot number splits into a chunk (high bits) and a place within it (low 8 bits): slot 300 is
// chunk 1, place 44. Chunks are never reallocated, so references to records survive growth of the
// pool.
constexpr std::uint32_t kChunkBits = 8;
constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
// A long frame can pass many loops of a short sequence; only the last few are played through.
constexpr int kMaxLoopsPlayedPerUpdate = 4;

// With a duration of 1,000,000 ticks and 3 loops, position 2,000,000 gives completed 2 but loop 1
// at fraction 1, so the end value of the second loop is rendered before the third begins. Position
// 2,500,000 gives completed 2, loop 2, local 500,000.
LoopPoint LoopAt(const TweenRecord& record, Ticks position, Ticks fullDuration) {
    LoopPoint point;
    const Ticks duration = record.duration;
    if (position >= fullDuration) point.completed = record.loops;
    // A loop without length has no fraction to divide out; it counts as being at the end of its
    // last loop.
    if (duration <= 0) {
        point.loop = record.loops > 0 ? record.loops - 1 : 0;
        point.fraction = 1.0f;
        return point;
    }
    // One division gives the loop and the fraction: this runs for every tween every frame.
    const double turns = static_cast<double>(position) / static_cast<double>(duration);
    // The common single play needs no floor, ceil or clamping, because Goto has already limited
    // the position to the full duration.
    if (record.loops == 1) {
        point.local = position;
        point.fraction = static_cast<float>(turns);
    } else {
        if (position < fullDuration) point.completed = static_cast<int>(std::min(std::floor(turns), double{INT_MAX}));
        // Ceil minus one puts a boundary in the loop that ends there; position 0 would give -1 and
        // is handled apart.
        double loop = position > 0 ? std::ceil(turns) - 1.0 : 0.0;
        if (record.loops > 0) loop = std::min(loop, static_cast<double>(record.loops - 1));
        // Endless loops have no last loop to cap the number, so it is limited before the cast to
        // int, leaving room for one more increment.
        loop = std::min(loop, double{INT_MAX - 1});
        point.loop = static_cast<int>(loop);
        point.local = std::clamp<Ticks>(position - static_cast<Ticks>(point.loop) * duration, 0, duration);
        point.fraction = static_cast<float>(std::clamp(turns - loop, 0.0, 1.0));
    }
    // Odd yoyo loops run backwards: a quarter of the way into loop 1, the fraction 0.25 becomes
    // 0.75.
    if (record.loopType == LoopType::Yoyo && point.loop % 2 == 1) {
        point.local = duration - point.local;
        point.fraction = 1.0f - point.fraction;
    }
    return point;
}

bool PlaysForward(const TweenRecord& record, int loop) {
    return record.loopType != LoopType::Yoyo || loop % 2 == 0;
}

// The generation tells a slot's present tween from an earlier one that used the same slot; the
// status alone would not.
bool IsLive(const TweenRecord& record, std::uint32_t generation) {
    return record.generation == generation && record.status == TweenStatus::Active;
}

} // namespace

TweenSystem::TweenSystem(World& world) : WorldSystem(world), _byTarget(std::make_unique<Detail::TweenTargetIndex>()) {}

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
    World* world = World::Current();
    return world ? &world->System<TweenSystem>() : nullptr;
}

// ---------------------------------------------------------------- creation

TweenRecord& TweenSystem::Create(TweenKind kind, Transform& transform, Vector4 value, float duration) {
    // The record is already queued in the incoming list here, but it cannot play before the next
    // OnTweens, which leaves time to fill it in and chain settings.
    TweenRecord& record = Allocate(kind, duration);
    const bool shakes =
        kind == TweenKind::ShakePosition || kind == TweenKind::ShakeScale || kind == TweenKind::ShakeRotation;
    // Takes over the storage of a finished shake, so that its points need not allocate afresh.
    if (shakes && !_sparePoints.empty()) {
        record.shakePoints = std::move(_sparePoints.back());
        _sparePoints.pop_back();
    }
    record.transform = &transform;
    SetTarget(record, &transform);
    // Ties the tween to the scene object's life; once that object is gone, the raw transform
    // pointer must not be used, and the update passes retire the tween instead of rendering it.
    record.targetLife = transform.GetSceneObject().GetLifeToken();
    record.value = value;
    return record;
}

Tween TweenSystem::CreateValue(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                               Vector4 end, float duration, const void* target, const Object* lifetime,
                               std::uint8_t mask) {
    TweenRecord& record = Allocate(TweenKind::Value, duration);
    record.getter = std::move(getter);
    record.setter = std::move(setter);
    record.value = end;
    SetTarget(record, target);
    // Without a lifetime object no target check applies, so the getter and setter must stay
    // callable for as long as the tween lives, unless a link ends it.
    if (lifetime) record.targetLife = lifetime->GetLifeToken();
    record.mask = mask;
    return HandleOf(record);
}

Tween TweenSystem::HandleOf(const TweenRecord& record) { return Tween(this, record.index, record.generation); }

Sequence TweenSystem::CreateSequence() {
    TweenRecord& record = Allocate(TweenKind::Sequence, 0.0f);
    if (!_spareItems.empty()) {
        record.items = std::move(_spareItems.back());
        _spareItems.pop_back();
    }
    return Sequence(this, record.index, record.generation);
}

// Takes a slot from the back of the free list, growing the pool when it is empty. Apart from the
// fields set here, the record holds the defaults that Reset or a new chunk gave it.
TweenRecord& TweenSystem::Allocate(TweenKind kind, float duration) {
    if (_freeSlots.empty()) Grow();
    TweenRecord& record = At(_freeSlots.back());
    _freeSlots.pop_back();
    record.status = TweenStatus::Active;
    record.serial = _nextSerial++;
    record.kind = kind;
    record.duration = ToTicks(duration);
    // Entries hold index and generation rather than a pointer, so one left behind by a dead tween
    // simply fails Find.
    _incoming.push_back({record.index, record.generation});
    ++_activeCount;
    return record;
}

void TweenSystem::Grow() {
    const auto base = static_cast<std::uint32_t>(_chunks.size()) * kChunkSize;
    auto chunk = std::make_unique<TweenRecord[]>(kChunkSize);
    for (std::uint32_t i = 0; i < kChunkSize; ++i) chunk[i].index = base + i;
    _chunks.push_back(std::move(chunk));
    // Lowest slots first, so a small scene keeps its tweens close together.
    for (std::uint32_t i = kChunkSize; i-- > 0;) _freeSlots.push_back(base + i);
}

TweenRecord& TweenSystem::At(std::uint32_t index) const {
    return _chunks[index >> kChunkBits][index & (kChunkSize - 1)];
}

TweenRecord* TweenSystem::Find(std::uint32_t index, std::uint32_t generation) const {
    // Also turns away kNoTween, whose chunk number lies far beyond the pool.
    if ((index >> kChunkBits) >= _chunks.size()) return nullptr;
    TweenRecord& record = At(index);
    return IsLive(record, generation) ? &record : nullptr;
}

// ---------------------------------------------------------------- queries and kills

template <typename Visit>
void TweenSystem::ForEachTopLevel(Visit visit) {
    // By index: a visit may create tweens, which land in _incoming.
    for (size_t i = 0; i < _running.size(); ++i) {
        if (TweenRecord* record = Find(_running[i].index, _running[i].generation)) {
            if (record->parent == kNoTween) visit(*record);
        }
    }
    const size_t incoming = _incoming.size();   // not the ones a visit creates
    for (size_t i = 0; i < incoming; ++i) {
        if (TweenRecord* record = Find(_incoming[i].index, _incoming[i].generation)) {
            if (record->parent == kNoTween) visit(*record);
        }
    }
}

// ---------------------------------------------------------------- by target

void TweenSystem::SetTarget(TweenRecord& record, const void* target) {
    // Setting the same target again keeps the record's place in the chain.
    if (record.target == target) return;
    // The old chain must be left first, because the record has only one pair of links.
    Unlink(record);
    record.target = target;
    if (!target) return;
    Detail::TweenTargetIndex::Chain& chain = _byTarget->Insert(target);
    record.previousWithTarget = chain.tail;
    record.nextWithTarget = kNoTween;
    if (chain.tail != kNoTween) {
        At(chain.tail).nextWithTarget = record.index;
    } else {
        chain.head = record.index;
    }
    chain.tail = record.index;
}

// Closes the gap between the neighbours, or moves the chain's head or tail when there is no
// neighbour on that side. An emptied chain leaves the index, so targets without tweens take no
// entry.
void TweenSystem::Unlink(TweenRecord& record) {
    if (!record.target) return;
    Detail::TweenTargetIndex::Chain* chain = _byTarget->Find(record.target);
    if (chain) {
        if (record.previousWithTarget != kNoTween) {
            At(record.previousWithTarget).nextWithTarget = record.nextWithTarget;
        } else {
            chain->head = record.nextWithTarget;
        }
        if (record.nextWithTarget != kNoTween) {
            At(record.nextWithTarget).previousWithTarget = record.previousWithTarget;
        } else {
            chain->tail = record.previousWithTarget;
        }
        if (chain->head == kNoTween) _byTarget->Erase(record.target);
    }
    record.previousWithTarget = record.nextWithTarget = kNoTween;
    record.target = nullptr;
}

// Walks the target's chain for a live top-level tween created before `serial`. Nested tweens are
// passed over, because their sequence decides when they end.
TweenRecord* TweenSystem::FirstWithTarget(const void* target, std::uint64_t serial) {
    const Detail::TweenTargetIndex::Chain* chain = _byTarget->Find(target);
    for (std::uint32_t index = chain ? chain->head : kNoTween; index != kNoTween;) {
        TweenRecord& record = At(index);
        if (record.parent == kNoTween && record.status == TweenStatus::Active && record.serial < serial) return &record;
        index = record.nextWithTarget;
    }
    return nullptr;
}

// A complete tween kept alive by SetAutoKill(false) does not count, nor does one whose object has
// died but which no update has retired yet.
bool TweenSystem::IsTweening(const void* target) const {
    const Detail::TweenTargetIndex::Chain* chain = target ? _byTarget->Find(target) : nullptr;
    for (std::uint32_t index = chain ? chain->head : kNoTween; index != kNoTween;) {
        const TweenRecord& record = At(index);
        if (record.parent == kNoTween && record.status == TweenStatus::Active && !record.complete &&
            record.TargetsAlive()) {
            return true;
        }
        index = record.nextWithTarget;
    }
    return false;
}

int TweenSystem::Kill(const void* target, bool complete) {
    if (!target) return 0;
    // From the chain's start each time: a completion callback may kill or create tweens of this target.
    // Tweens created meanwhile are left alone.
    const std::uint64_t before = _nextSerial;
    int killed = 0;
    while (TweenRecord* record = FirstWithTarget(target, before)) {
        Kill(*record, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    ForEachTopLevel([&](TweenRecord& record) {
        Kill(record, complete);
        ++killed;
    });
    return killed;
}

// Nested tweens are left to their sequence. Completing may already retire the record through
// autoKill, so the generation is compared before retiring it here; that also ends tweens that have
// autoKill off.
void TweenSystem::Kill(TweenRecord& record, bool complete) {
    if (record.parent != kNoTween) return;
    const std::uint32_t generation = record.generation;
    if (complete) Complete(record);
    if (IsLive(record, generation)) Retire(record);
}

void TweenSystem::Complete(TweenRecord& record) {
    if (record.complete || record.parent != kNoTween) return;
    if (!record.TargetsAlive()) {
        Retire(record);
        return;
    }
    const std::uint32_t generation = record.generation;
    // Completing skips whatever is left of the delay.
    record.delayElapsed = record.delay;
    const Ticks full = FullDuration(record);
    if (full != kEndless) {
        Goto(record, full);
        return;
    }
    // Endless loops end where the loop they are in ends.
    const Ticks duration = std::max<Ticks>(record.duration, 1);
    // Rounds the position up to whole loops, at least one: with 500,000 ticks a loop and position
    // 1,200,000, (1,200,000 + 499,999) / 500,000 is 3, so it goes to 1,500,000. The minimum
    // duration of 1 only prevents a division by zero.
    const Ticks loops = std::max<Ticks>(1, (record.position + duration - 1) / duration);
    Goto(record, loops * record.duration);
    if (!IsLive(record, generation) || record.complete) return;
    // Goto never reaches the end of an endless tween, so completion is marked and fired here.
    record.complete = true;
    if (!Fire(record, TweenCallback::Complete)) return;
    // The flag is read again because the callback may have restarted the tween, which clears it
    // and keeps the tween alive.
    if (record.autoKill && record.complete) Retire(record);
}

// Plays again from the start, delay included. `started` stays set, so a tween that has played
// keeps its captured start values and does not fire OnStart again.
void TweenSystem::Restart(TweenRecord& record) {
    if (record.parent != kNoTween) return;
    RewindRecord(record);
    record.delayElapsed = 0;
    record.playing = true;
}

void TweenSystem::Rewind(TweenRecord& record) {
    if (record.parent != kNoTween) return;
    RewindRecord(record);
    record.delayElapsed = 0;
    record.playing = false;
}

// Hands the child over to the sequence, which from then on drives it by position instead of by
// frame time. Returns false, with a warning and nothing changed, when the pairing is refused.
bool TweenSystem::Nest(TweenRecord& sequence, TweenRecord& child, Ticks at) {
    const char* refusal = nullptr;
    if (sequence.kind != TweenKind::Sequence) refusal = "only a sequence holds tweens";
    if (!refusal && child.started) refusal = "the tween has already started";
    if (!refusal && child.parent != kNoTween) refusal = "the tween is already in a sequence";
    // Climbs from the sequence through its holders: meeting the child on the way would close a
    // circle, and a holder that has started can no longer take in new content.
    for (const TweenRecord* holder = &sequence; holder && !refusal;
         holder = holder->parent == kNoTween ? nullptr : &At(holder->parent)) {
        if (holder == &child) refusal = "a sequence cannot hold itself";
        else if (holder->started) refusal = "the sequence has already started";
    }
    if (refusal) {
        Log::Warning(std::string("[Tween] Not added to the sequence: ") + refusal);
        return false;
    }
    // An endless child would make the sequence's timeline endless.
    if (child.loops < 0) child.loops = 1;
    child.parent = sequence.index;
    // The active count covers top-level tweens only.
    --_activeCount;
    // The child's own entry in the running or incoming list is now superfluous, and this gets it
    // dropped at the end of the frame.
    _hasDeadEntries = true;
    const Ticks start = std::max<Ticks>(0, at);
    sequence.items.push_back({start, child.index, child.generation, {}});
    sequence.lastItemStart = start;
    // Stretches the timeline to the child's end but never shortens it: start 500,000, delay
    // 100,000 and one loop of 400,000 need 1,000,000 ticks.
    sequence.duration = std::max(sequence.duration, start + child.delay + FullDuration(child));
    return true;
}

// ---------------------------------------------------------------- the frame

void TweenSystem::OnTweens(float deltaTime, float unscaledDeltaTime) {
    // Merging happens once, before both passes, so a tween created by a callback during them first
    // plays in the next frame.
    _running.insert(_running.end(), _incoming.begin(), _incoming.end());
    _incoming.clear();
    UpdatePass(false, ToTicks(deltaTime));
    UpdatePass(true, ToTicks(unscaledDeltaTime));
    DropDeadEntries();
    // Must come after both passes, since callers further up the stack may still hold references to
    // records retired during them.
    ReleaseRetired();
}

void TweenSystem::UpdatePass(bool unscaled, Ticks deltaTime) {
    // Tweens created meanwhile go to _incoming, so _running keeps its size and storage.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord* record = Find(_running[i].index, _running[i].generation);
        if (!record || record->parent != kNoTween || record->unscaled != unscaled) continue;
        // Checked before `playing`, so paused and complete tweens also go when their object does.
        if (!record->TargetsAlive()) {
            Retire(*record);
            continue;
        }
        if (record->playing && !record->complete) Advance(*record, deltaTime);
    }
}

void TweenSystem::Advance(TweenRecord& record, Ticks deltaTime) {
    if (record.delayElapsed < record.delay) {
        record.delayElapsed += deltaTime;
        if (record.delayElapsed < record.delay) return;
        // The part of the frame beyond the delay is played at once: delay 100,000, elapsed 90,000
        // and a frame of 16,000 leave 6,000 ticks of play, so no time is lost.
        deltaTime = record.delayElapsed - record.delay;
        record.delayElapsed = record.delay;
    }
    Goto(record, record.position + deltaTime);
}

// Moves to a position, forwards or back, renders it and fires what is due in the order start,
// update, step complete, complete. False means that the tween was retired or that a callback moved
// it elsewhere, and the caller must not go on with the old position.
bool TweenSystem::Goto(TweenRecord& record, Ticks position) {
    const std::uint32_t generation = record.generation;
    if (!record.started) {
        record.started = true;
        // Captured before OnStart runs, so a change the callback makes to the target does not
        // alter the start value.
        Detail::CaptureStart(record);
        if (!Fire(record, TweenCallback::Start)) return false;
    }
    const Ticks full = FullDuration(record);
    position = std::clamp<Ticks>(position, 0, full);
    record.position = position;
    // Moving back from the end makes the tween able to complete again.
    if (position < full) record.complete = false;
    const LoopPoint point = LoopAt(record, position, full);
    if (record.kind == TweenKind::Sequence) {
        if (!RenderSequence(record, point)) return false;
    } else {
        Detail::Render(record, point.fraction, point.loop);
    }
    // A callback that restarts the tween changes its position, and the events still pending for
    // the old one are then dropped.
    const auto unchanged = [&] { return IsLive(record, generation) && record.position == position; };
    if (!Fire(record, TweenCallback::Update) || !unchanged()) return false;

    // One event for each loop newly finished, several after a long frame. Negative when driven
    // backwards: nothing fires, and those loops can fire again on the way forward.
    const int steps = point.completed - record.completedLoops;
    record.completedLoops = point.completed;
    for (int i = 0; i < steps; ++i) {
        if (!Fire(record, TweenCallback::StepComplete) || !unchanged()) return false;
    }
    if (position < full || record.complete) return true;
    record.complete = true;
    if (!Fire(record, TweenCallback::Complete) || !unchanged()) return false;
    // A nested tween stays alive after completing, as its sequence may loop or play it backwards.
    // The repeated test of `complete` catches a restart of a tween without length, whose position
    // stays 0 and so looks unchanged.
    if (record.parent == kNoTween && record.autoKill && record.complete) {
        Retire(record);
        return false;
    }
    return true;
}

// Brings the children from the loop and cursor last rendered to the given point, playing each loop
// in between to its end so that its callbacks fire and its end values are written.
bool TweenSystem::RenderSequence(TweenRecord& sequence, const LoopPoint& point) {
    if (point.loop < sequence.cursorLoop) {
        // Driven back past its own loops (nested in a yoyo): play again from the start.
        RewindItems(sequence);
        sequence.cursorLoop = 0;
    }
    const int behind = point.loop - sequence.cursorLoop;
    if (behind > kMaxLoopsPlayedPerUpdate) {
        // An even number keeps a yoyo's direction.
        sequence.cursorLoop += (behind - kMaxLoopsPlayedPerUpdate) & ~1;
    }
    while (sequence.cursorLoop < point.loop) {
        const bool forward = PlaysForward(sequence, sequence.cursorLoop);
        if (!RenderItems(sequence, sequence.cursor, forward ? sequence.duration : 0)) return false;
        ++sequence.cursorLoop;
        // The next yoyo loop begins where this one ended, so the children stay put. The -1 after a
        // backward loop lets callbacks at time 0 fire again; a restarting loop instead puts the
        // children back to their start.
        if (sequence.loopType == LoopType::Yoyo) {
            sequence.cursor = forward ? sequence.duration : -1;
        } else {
            RewindItems(sequence);
        }
    }
    return RenderItems(sequence, sequence.cursor, point.local);
}

// Plays the timeline from `from` to `to` in either direction. The cursor moves only once all items
// are done; if a callback retires or moves the sequence, the rest is abandoned and false returned.
bool TweenSystem::RenderItems(TweenRecord& sequence, Ticks from, Ticks to) {
    const std::uint32_t generation = sequence.generation;
    const Ticks position = sequence.position;
    const auto unchanged = [&] { return IsLive(sequence, generation) && sequence.position == position; };
    const bool forward = to >= from;
    const size_t count = sequence.items.size();
    // Forwards in the order they were added; backwards in reverse, so the earliest start value wins.
    for (size_t step = 0; step < count; ++step) {
        const Detail::SequenceItem& item = sequence.items[forward ? step : count - 1 - step];
        if (item.child == kNoTween) {
            // Callbacks fire only forwards, and `from` itself is excluded: a step from 200,000 to
            // 400,000 fires one at 400,000 but not one at 200,000, which the step before already
            // fired. Starting from -1 lets one at 0 fire.
            if (!forward || item.start <= from || item.start > to || !item.callback) continue;
            item.callback();
            if (!unchanged()) return false;
            continue;
        }
        TweenRecord* child = Find(item.child, item.childGeneration);
        if (!child) continue;
        const Ticks end = item.start + child->delay + FullDuration(*child);
        const Ticks low = forward ? from : to;
        const Ticks high = forward ? to : from;
        // Skips children the step does not touch. One whose end was passed within the step is
        // still driven, so it reaches its exact end value even if the step jumped over it
        // entirely.
        if (item.start > high || end < low) continue;
        DriveChild(*child, to - item.start);
        if (!unchanged()) return false;
    }
    sequence.cursor = to;
    return true;
}

void TweenSystem::DriveChild(TweenRecord& child, Ticks localTime) {
    if (!child.TargetsAlive()) {
        Retire(child);
        return;
    }
    // A nested tween's delay is part of its place on the timeline; delayElapsed is not used here.
    Ticks time = localTime - child.delay;
    if (time < 0) {
        // Before its delay has passed, a child that never started is left alone, so that it
        // captures its start values only when its turn comes. One that has started goes back to
        // its start value.
        if (!child.started) return;
        time = 0;
    }
    Goto(child, time);
}

// Writes the start value back without firing callbacks. A tween that never started has captured
// nothing to write, and one whose target is gone must not write at all; both still get their
// counters cleared.
void TweenSystem::RewindRecord(TweenRecord& record) {
    if (record.started && record.TargetsAlive()) {
        if (record.kind == TweenKind::Sequence) {
            RewindItems(record);
            record.cursorLoop = 0;
        } else {
            Detail::Render(record, 0.0f, 0);
        }
    }
    record.position = 0;
    record.completedLoops = 0;
    record.complete = false;
}

void TweenSystem::RewindItems(TweenRecord& sequence) {
    // Last added first, so where several children drive the same property, the start value of the
    // first one added is written last and remains.
    for (size_t i = sequence.items.size(); i-- > 0;) {
        const Detail::SequenceItem& item = sequence.items[i];
        if (item.child == kNoTween) continue;
        if (TweenRecord* child = Find(item.child, item.childGeneration)) RewindRecord(*child);
    }
    // Before 0, so that a callback at the very start fires again.
    sequence.cursor = -1;
}

bool TweenSystem::Fire(TweenRecord& record, TweenCallback callback) {
    const auto slot = static_cast<unsigned>(callback);
    const unsigned bit = 1u << slot;
    if (!(record.callbacksSet & bit)) return true;
    const std::uint32_t generation = record.generation;
    // Moved out while it runs, so the callback may replace or clear itself, or kill its own tween.
    std::function<void()> running = std::move(record.callbacks[slot]);
    // A moved-from std::function has an unspecified state; emptying the slot makes the test below
    // reliable.
    record.callbacks[slot] = nullptr;
    running();
    if (!IsLive(record, generation)) return false;
    // Bit still set and slot still empty means the callback neither replaced nor cleared itself,
    // so it goes back in place.
    const bool untouched = (record.callbacksSet & bit) && !record.callbacks[slot];
    if (untouched) record.callbacks[slot] = std::move(running);
    return true;
}

// ---------------------------------------------------------------- retiring

void TweenSystem::Retire(TweenRecord& record) {
    if (record.status != TweenStatus::Active) return;
    record.status = TweenStatus::Killed;
    ++record.generation;
    Unlink(record);
    if (record.parent == kNoTween) {
        --_activeCount;
        _hasDeadEntries = true;
    }
    _retired.push_back(record.index);
    for (const Detail::SequenceItem& item : record.items) {
        if (item.child == kNoTween) continue;
        // Children die with their sequence. Find passes over those that died earlier, whose slots
        // may serve other tweens by now.
        if (TweenRecord* child = Find(item.child, item.childGeneration)) Retire(*child);
    }
}

void TweenSystem::DropDeadEntries() {
    if (!_hasDeadEntries) return;
    _hasDeadEntries = false;
    const auto gone = [this](const Entry& entry) {
        const TweenRecord* record = Find(entry.index, entry.generation);
        // Nested tweens go too, since their sequence drives them and the update pass would only
        // skip them.
        return !record || record->parent != kNoTween;
    };
    std::erase_if(_running, gone);
    std::erase_if(_incoming, gone);
}

void TweenSystem::ReleaseRetired() {
    // Only here, between frames' tweens phases, so no callback on the stack still uses the record.
    for (std::uint32_t index : _retired) {
        TweenRecord& record = At(index);
        if (record.items.capacity() > 0) {
            // Clearing destroys the items and their callbacks but keeps the capacity, which the
            // next sequence takes over.
            record.items.clear();
            _spareItems.push_back(std::move(record.items));
        }
        if (record.shakePoints.capacity() > 0) {
            record.shakePoints.clear();
            _sparePoints.push_back(std::move(record.shakePoints));
        }
        // Reset keeps index and generation, so handles to the dead tween stay dead when the slot
        // is used again.
        record.Reset();
        _freeSlots.push_back(index);
    }
    _retired.clear();
}

} // namespace Engine
