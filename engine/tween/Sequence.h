#pragma once
// Tweens and callbacks laid out on one timeline that plays, loops, pauses and dies as one: killing
// it kills everything in it without completion callbacks. Build it in the frame it is created;
// once it has started, and for tweens that have started or already sit in a sequence, the
// building calls do nothing (and log why). A nested tween's own loops must end: endless ones
// play once. Its own delay still counts, from where it sits on the timeline.
#include <functional>

#include "engine/tween/TweenSettings.h"

namespace Engine {

class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // Alongside the item added last, starting when it starts.
    Sequence& Join(const TweenHandle& tween);
    // At `atSeconds` from the start, overlapping whatever is there.
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    // Empty time at the end.
    Sequence& AppendInterval(float seconds);
    // Empty time at the start: everything already in it moves later.
    Sequence& PrependInterval(float seconds);
    // Runs when the timeline reaches its end as it is now (and again on each loop).
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenSystem;
    using TweenSettings<Sequence>::TweenSettings;
};

} // namespace Engine
