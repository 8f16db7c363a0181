#pragma once
// A curve of keyframes evaluated with cubic Hermite segments, for authored blends and force
// profiles (camera blends, pushes). Outside its keys it holds the first or last value.
#include <initializer_list>
#include <vector>

namespace Engine {

// Tangents are slopes in value per unit of time; an infinite tangent makes the segment a step
// that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve between the two points, flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index; -1 (and nothing added) if a key
    // already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;   // sorted by time
};

} // namespace Engine
