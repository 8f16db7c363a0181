/*
 * Builds keyframe curves and samples them. The constructors and AddKey keep the keys sorted by
 * time, and Evaluate relies on that order for its end checks and binary search before handing one
 * segment to Hermite. The factories go through the same sorting constructor, so end times given in
 * reverse still work.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& start, const Keyframe& end, float time) {
    // Tangents are slopes per unit of time while s runs from 0 to 1, so both are scaled by the
    // span. With flat tangents, keys (0, 0) and (2, 10) at time 0.5 give s = 0.25, an end weight
    // of 0.15625 and a value of 1.5625.
    const float span = end.time - start.time;
    const float s = (time - start.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * start.value + startSlopeWeight * span * start.outTangent +
           endWeight * end.value + endSlopeWeight * span * end.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; inside the curve the last of them
    // starts the next segment.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // Negated so that a NaN time returns here and never reaches the search.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (!(time < _keys.back().time)) return _keys.back().value;
    // The first key after `time`; the one before it starts the segment, so the span is never 0.
    const auto end = std::upper_bound(_keys.begin(), _keys.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& start = *(end - 1);
    // Infinite tangents must not reach Hermite, where a zero weight times infinity gives NaN.
    if (std::isinf(start.outTangent) || std::isinf(end->inTangent)) return start.value;
    return Hermite(start, *end, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

} // namespace Engine
