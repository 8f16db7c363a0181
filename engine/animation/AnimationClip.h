#pragma once
// The timing of one animation: its length, whether it loops, and the named events it fires at
// given times. The game's models are posed in code, so a clip carries no curves, only the timing
// that gameplay waits on ("Hit" at the strike's impact, "DeathEnd" when the fall is over).
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorHash.h"

namespace Engine {

struct AnimationEvent {
    float time = 0.0f;   // seconds from the clip's start, 0..length
    std::string name;    // the handler name receivers register with Animator::OnEvent
    int nameHash = 0;
};

class AnimationClip {
public:
    // Clips shorter than this play as this long, so a zero length cannot stall or flood a state.
    static constexpr float kMinimumLength = 0.001f;

    AnimationClip() = default;
    AnimationClip(std::string name, float lengthSeconds, bool loop);

    static AnimationClip Looping(std::string name, float lengthSeconds) { return {std::move(name), lengthSeconds, true}; }
    static AnimationClip Once(std::string name, float lengthSeconds) { return {std::move(name), lengthSeconds, false}; }

    // Times are clamped into the clip; events are kept in time order, equal times in the order added.
    AnimationClip& AddEvent(float timeSeconds, std::string_view eventName);

    const std::string& GetName() const { return _name; }
    float GetLength() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    std::string _name;
    float _length = 1.0f;
    bool _loop = false;
    std::vector<AnimationEvent> _events;
};

} // namespace Engine
