#pragma once
// The world's tween manager: owns every tween and sequence in a pool, plays them in the tweens
// phase of each frame (game-time tweens, then real-time ones) and answers the queries game code
// asks by target. A tween never writes anything inside the call that creates it: its first update
// is in the next tweens phase, even for a zero duration. Game code reaches it through the Tweens
// functions; tests through their world's System<TweenSystem>().
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

namespace Detail {
enum class TweenKind : std::uint8_t;
struct TweenRecord;
struct SequenceItem;
struct LoopPoint;
class TweenTargetIndex;
} // namespace Detail

class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // The system of World::Current(), created on first use; null when no world is alive.
    static TweenSystem* Current();

    // Any float, Vector2, Vector3 or Color through a getter and a setter, from the getter's value
    // when it starts to `end`. Small callables (a captured pointer or two) are stored without allocating.
    template <Detail::TweenableValue T, typename Getter, typename Setter>
        requires std::convertible_to<std::invoke_result_t<Getter&>, T> && std::invocable<Setter&, T>
    Tween To(Getter getter, Setter setter, T end, float duration) {
        return CreateValue([getter]() mutable { return Detail::PackValue<T>(getter()); },
                           [setter](const Vector4& value) mutable { setter(Detail::UnpackValue<T>(value)); },
                           Detail::PackValue(end), duration);
    }
    Sequence CreateSequence();

    // True while a top-level tween with this target is alive and not yet complete (paused ones count).
    bool IsTweening(const void* target) const;
    // Kills every top-level tween with this target and returns how many; see TweenHandle::Kill.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Alive top-level tweens and sequences (what a sequence holds is not counted).
    int ActiveCount() const { return _activeCount; }

    void OnTweens(float deltaTime, float unscaledDeltaTime) override;

    // ---- building blocks for the Tweens functions and the handles
    // A new tween of `kind` writing through `transform`, returned as its record to fill in.
    Detail::TweenRecord& Create(Detail::TweenKind kind, Transform& transform, Vector4 value, float duration);
    // A new tween through a getter and setter of packed values; `target` is its identity, and it
    // dies silently with `lifetime` when given. `mask` picks the components written.
    Tween CreateValue(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter, Vector4 end,
                      float duration, const void* target = nullptr, const Object* lifetime = nullptr,
                      std::uint8_t mask = Detail::MaskAll);
    Tween HandleOf(const Detail::TweenRecord& record);
    // The live record behind a handle, or null.
    Detail::TweenRecord* Find(std::uint32_t index, std::uint32_t generation) const;
    void Kill(Detail::TweenRecord& record, bool complete);
    // Gives a live record its identity for kill-by-target and IsTweening (null: none).
    void SetTarget(Detail::TweenRecord& record, const void* target);
    void Complete(Detail::TweenRecord& record);
    void Restart(Detail::TweenRecord& record);
    void Rewind(Detail::TweenRecord& record);
    // Puts `child` on `sequence`'s timeline at `at` microseconds; false (and a log line) when it may not go there.
    bool Nest(Detail::TweenRecord& sequence, Detail::TweenRecord& child, std::int64_t at);

private:
    struct Entry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    Detail::TweenRecord& At(std::uint32_t index) const;
    void Unlink(Detail::TweenRecord& record);
    // The target's oldest live top-level tween created before `serial`, or null.
    Detail::TweenRecord* FirstWithTarget(const void* target, std::uint64_t serial);
    Detail::TweenRecord& Allocate(Detail::TweenKind kind, float duration);
    void Grow();
    // Times below are Detail::Ticks (microseconds).
    void UpdatePass(bool unscaled, std::int64_t deltaTime);
    void Advance(Detail::TweenRecord& record, std::int64_t deltaTime);
    // Moves a record to `position` (delay excluded), firing its callbacks; false once the record
    // died or a callback moved it, so the caller stops touching it.
    bool Goto(Detail::TweenRecord& record, std::int64_t position);
    bool RenderSequence(Detail::TweenRecord& sequence, const Detail::LoopPoint& point);
    // Plays the timeline of one loop from `from` to `to` (backwards when to < from); -1 is before
    // its start, so callbacks at 0 fire.
    bool RenderItems(Detail::TweenRecord& sequence, std::int64_t from, std::int64_t to);
    void DriveChild(Detail::TweenRecord& child, std::int64_t localTime);
    // Back to the start value without callbacks.
    void RewindRecord(Detail::TweenRecord& record);
    void RewindItems(Detail::TweenRecord& sequence);
    bool Fire(Detail::TweenRecord& record, Detail::TweenCallback callback);
    // Dies without callbacks, and everything nested in it with it.
    void Retire(Detail::TweenRecord& record);
    void ReleaseRetired();
    void DropDeadEntries();
    // Calls `visit` on every live top-level record; `visit` may kill, complete or create tweens.
    template <typename Visit>
    void ForEachTopLevel(Visit visit);

    std::vector<std::unique_ptr<Detail::TweenRecord[]>> _chunks;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _retired;      // dead, released at the end of the tweens phase
    std::vector<Entry> _running;              // top-level tweens in creation order
    std::vector<Entry> _incoming;             // created since the last tweens phase
    // Buffers of released records, handed to the next sequences and shakes so they keep their capacity.
    std::vector<std::vector<Detail::SequenceItem>> _spareItems;
    std::vector<std::vector<Vector3>> _sparePoints;
    std::unique_ptr<Detail::TweenTargetIndex> _byTarget;
    std::uint64_t _nextSerial = 0;
    int _activeCount = 0;
    bool _hasDeadEntries = false;
};

} // namespace Engine
