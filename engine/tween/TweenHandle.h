#pragma once
// What a Tween or Sequence handle is underneath: a slot and generation in its world's TweenSystem,
// so a handle kept across frames reads as dead once its tween is killed or completes, even after
// the slot serves another tween. A default handle is dead and every call on a dead one does nothing.
// A handle must not outlive its world. A tween nested in a sequence is controlled through the
// sequence: the controls here do nothing on it.
#include <cstdint>

namespace Engine {

class TweenSystem;

namespace Detail {
struct TweenRecord;
struct TweenSetters;
}

class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: neither killed nor completed (a completed tween stays alive only with SetAutoKill(false)).
    bool IsActive() const;
    // Active, not paused and not complete; true during its delay too.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all of them (infinity for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Seconds played since it started, across loops; the delay is not counted.
    float Elapsed() const;

    // Stops it now and its completion callback never runs; with `complete` it first jumps to its
    // end, and then the completion callback does run.
    void Kill(bool complete = false);
    // Jumps to the end now; endless loops end at the end of the loop they are in.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // From its start (delay included), playing; a completed tween kept with SetAutoKill(false) plays again.
    void Restart();
    // Back to its start value and paused.
    void Rewind();

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

protected:
    friend class TweenSystem;
    friend class Sequence;
    friend struct Detail::TweenSetters;

    TweenHandle(TweenSystem* system, std::uint32_t index, std::uint32_t generation)
        : _system(system), _index(index), _generation(generation) {}

    // The live record, or null.
    Detail::TweenRecord* Record() const;
    // The live record of a top-level tween (the ones the controls act on), or null.
    Detail::TweenRecord* ControllableRecord() const;

    TweenSystem* _system = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
