/*
 * Builds a clip's timing, keeping the length at or above the minimum and the events sorted as they
 * are added.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace Engine {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : _name(std::move(name)), _length(lengthSeconds >= kMinimumLength ? lengthSeconds : kMinimumLength), _loop(loop) {}

AnimationClip& AnimationClip::AddEvent(float timeSeconds, std::string_view eventName) {
    AnimationEvent event;
    event.time = Clamp(timeSeconds, 0.0f, _length);
    event.name = std::string(eventName);
    event.nameHash = HashAnimatorName(eventName);
    // Finds the first strictly later event: adding 0.5 to 0.2, 0.5, 0.9 inserts before 0.9, after
    // the existing 0.5.
    const auto after = std::upper_bound(_events.begin(), _events.end(), event.time,
                                        [](float time, const AnimationEvent& other) { return time < other.time; });
    _events.insert(after, std::move(event));
    return *this;
}

} // namespace Engine
