#pragma once
// How a heap in the follow carry mode makes its resources trail their slots: a pull that weakens up the
// stack (so higher slots lag more and the pile sways), whether the objects lean along the lag, and
// whether the pull runs on the physics step. Authored per heap.
#include "engine/math/AnimationCurve.h"
#include "engine/storage/JsonReader.h"

namespace Gameplay::Resources {

class FollowParameters {
public:
    FollowParameters() = default;
    FollowParameters(Engine::AnimationCurve forceCurve, float forceMultiplier, float minHeightToMaxForce,
                     bool needRotate, bool isPhysic);

    // The pull (per second) of a slot at local height `yPosition` in a stack `height` tall:
    // (1 - curve(clamp01(y / max(height, minHeightToMaxForce)))) * multiplier. A low stack divides by the
    // minimum instead, so its few slots keep most of the pull.
    float GetFollowForce(float yPosition, float height) const;

    const Engine::AnimationCurve& ForceCurve() const { return _forceCurve; }   // over 0..1 of the stack
    float ForceMultiplier() const { return _forceMultiplier; }
    float MinHeightToMaxForce() const { return _minHeightToMaxForce; }   // world units
    bool NeedRotate() const { return _needRotate; }   // lean along the lag instead of copying the slot's turn
    bool IsPhysic() const { return _isPhysic; }       // PhysicFollow on the physics step, not Follow per frame

private:
    friend struct Engine::JsonField<FollowParameters>;

    Engine::AnimationCurve _forceCurve;
    float _forceMultiplier = 50.0f;
    float _minHeightToMaxForce = 2.0f;
    bool _needRotate = true;
    bool _isPhysic = true;
};

} // namespace Gameplay::Resources

// {"forceCurve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...], "forceMultiplier": 50,
//  "minHeightToMaxForce": 2, "needRotate": true, "isPhysic": true}; every field optional, tangents too.
template <>
struct Engine::JsonField<Gameplay::Resources::FollowParameters> {
    static void Read(const JsonReader& node, Gameplay::Resources::FollowParameters& parameters);
};
