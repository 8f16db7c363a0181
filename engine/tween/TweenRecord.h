#pragma once
// One pooled tween or sequence as the TweenSystem stores it: timing, target, values, shape and
// callbacks. Internal to the tween module; game code holds Tween and Sequence handles instead.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

class Transform;

namespace Detail {

inline constexpr std::uint32_t kNoTween = 0xFFFFFFFFu;

// Tween time runs in whole microseconds, so frame times add up exactly to the durations written in
// code (three 0.1 s frames make 0.3 s) and timeline comparisons need no tolerance.
using Ticks = std::int64_t;
inline constexpr Ticks kEndless = std::numeric_limits<Ticks>::max();

inline Ticks ToTicks(double seconds) {
    if (!(seconds > 0.0)) return 0;   // negative and NaN alike
    return std::llround(std::min(seconds, 1e12) * 1e6);
}
inline double ToSeconds(Ticks ticks) { return static_cast<double>(ticks) * 1e-6; }

enum class TweenKind : std::uint8_t {
    Sequence,
    Value,                              // through a getter and a setter
    Position, LocalPosition,
    Rotation, LocalRotation,            // the shortest way
    EulerRotation, LocalEulerRotation,  // through the Euler angles, whole turns included
    LocalScale,
    Jump, LocalJump,
    PunchPosition, PunchScale, PunchRotation,
    ShakePosition, ShakeScale, ShakeRotation,
};

enum class TweenStatus : std::uint8_t { Free, Active, Killed };

struct SequenceItem {
    Ticks start = 0;                      // from the sequence's start
    std::uint32_t child = kNoTween;       // a nested tween or sequence; none for a callback
    std::uint32_t childGeneration = 0;
    std::function<void()> callback;
};

struct TweenRecord {
    // ---- read every frame
    std::uint32_t index = 0;              // its slot, fixed for the pool's life
    std::uint32_t generation = 0;         // grows when the tween dies, so old handles read dead
    std::uint32_t parent = kNoTween;      // the sequence it plays in
    TweenStatus status = TweenStatus::Free;
    TweenKind kind = TweenKind::Value;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::uint8_t mask = MaskAll;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool endIsQuaternion = false;         // `value` holds a rotation, not Euler angles
    bool customEase = false;              // easeFunction or curve replaces `ease`
    std::uint8_t callbacksSet = 0;        // a bit per TweenCallback: an unset one costs no read
    int loops = 1;                        // plays in all; -1 forever
    int completedLoops = 0;
    float overshoot = kDefaultOvershoot;
    Ticks duration = 0;                   // one loop; for a sequence, its whole timeline
    Ticks delay = 0;
    Ticks position = 0;                   // played since the start, delay excluded
    Ticks delayElapsed = 0;
    Transform* transform = nullptr;
    std::shared_ptr<LifeToken> targetLife;   // safe mode: dies silently with its target's object
    std::shared_ptr<LifeToken> linkLife;     // SetLink
    Vector4 from{0.0f};                   // captured when it starts
    Vector4 to{0.0f};
    Vector4 value{0.0f};                  // as given: the end, an offset, a punch or a strength
    float power = 0.0f;                   // jump height; punch elasticity; shake randomness
    int count = 0;                        // jumps; punch swings; shake vibrato per second
    bool fadeOut = true;                  // shakes
    const void* target = nullptr;         // identity for kill-by-target and IsTweening; set through TweenSystem::SetTarget
    std::uint32_t previousWithTarget = kNoTween;   // the chain of the target's tweens, in the order they got it
    std::uint32_t nextWithTarget = kNoTween;
    std::uint64_t serial = 0;             // creation order across the pool

    // ---- read on demand
    std::function<Vector4()> getter;
    std::function<void(const Vector4&)> setter;
    std::function<float(float)> easeFunction;
    AnimationCurve curve;
    std::function<void()> callbacks[4];   // by TweenCallback

    // ---- sequences
    std::vector<SequenceItem> items;      // in the order they were added
    Ticks cursor = -1;                    // local time rendered so far in this loop; -1 before its start
    int cursorLoop = 0;
    Ticks lastItemStart = 0;              // where Join places the next item

    std::vector<Vector3> shakePoints;     // offsets a shake passes through, from start to end

    // Back to a free slot's defaults, keeping index and generation.
    void Reset();
    bool TargetsAlive() const {
        return (!targetLife || targetLife->alive) && (!linkLife || linkLife->alive);
    }
};

// All its loops, delay excluded; kEndless for endless loops.
inline Ticks FullDuration(const TweenRecord& record) {
    if (record.loops < 0) return kEndless;
    if (record.duration > 0 && record.loops > kEndless / record.duration) return kEndless;
    return record.duration * record.loops;
}

// Captures the start and end values from the target, as the tween begins to play.
void CaptureStart(TweenRecord& record);
// Writes the value at `fraction` of loop `loop` (already turned round for a backward yoyo loop).
void Render(TweenRecord& record, float fraction, int loop);
// The eased progress of a loop, by the record's ease or its custom curve or function.
float EasedProgress(const TweenRecord& record, float fraction);

} // namespace Detail

} // namespace Engine
