/*
 * Turns a slot's height in a stack into a pull strength, and fills the tuning behind that from
 * authored JSON. The reader writes the private fields directly, so they are checked by the ranges
 * given here and not by the constructor. Whoever sets up a follower asks for the force; nothing
 * here moves an object.
 */
#include "game/economy/objects/FollowParameters.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Resources {

FollowParameters::FollowParameters(Engine::AnimationCurve forceCurve, float forceMultiplier, float minHeightToMaxForce,
                                   bool needRotate, bool isPhysic)
    : _forceCurve(std::move(forceCurve)),
      _forceMultiplier(forceMultiplier),
      _minHeightToMaxForce(minHeightToMaxForce),
      _needRotate(needRotate),
      _isPhysic(isPhysic) {}

float FollowParameters::GetFollowForce(float yPosition, float height) const {
    // With the default minimum of 2, a slot at 1 in a stack 1 tall gets a share of 0.5, not 1.
    const float span = std::max(height, _minHeightToMaxForce);
    // A zero span (both at 0) would divide by zero: the slot is then at the foot of the stack.
    const float share = span > 0.0f ? Engine::Clamp01(yPosition / span) : 0.0f;
    // The curve holds the loss of pull, so a higher value means more lag: 0.5 with a multiplier of
    // 50 gives 25 per second.
    return (1.0f - _forceCurve.Evaluate(share)) * _forceMultiplier;
}

} // namespace Gameplay::Resources

void Engine::JsonField<Gameplay::Resources::FollowParameters>::Read(const JsonReader& node,
                                                                    Gameplay::Resources::FollowParameters& parameters) {
    namespace Range = Infrastructure::AuthoredRange;
    // The curve is read over the share of the stack's height, 0 to 1.
    constexpr NumberRange kCurveNumber{-1000.0, 1000.0};
    if (node.Has("forceCurve")) {
        Infrastructure::LimitElements(node, "forceCurve", 64);
        std::vector<Keyframe> keys;
        for (const JsonReader& key : node.Array("forceCurve")) {
            // Declared inside the loop, so a key without tangents gets the defaults and not those
            // of the key before it.
            Keyframe keyframe;
            key.Required("time", keyframe.time, kCurveNumber)
                .Required("value", keyframe.value, kCurveNumber)
                .Read("inTangent", keyframe.inTangent, kCurveNumber)
                .Read("outTangent", keyframe.outTangent, kCurveNumber);
            keys.push_back(keyframe);
        }
        // The authored keys replace the whole curve; they are not merged into it.
        parameters._forceCurve = AnimationCurve(std::move(keys));
    }
    node.Read("forceMultiplier", parameters._forceMultiplier, Range::kForce)
        .Read("minHeightToMaxForce", parameters._minHeightToMaxForce, Range::kDistance)
        .Read("needRotate", parameters._needRotate)
        .Read("isPhysic", parameters._isPhysic);
}
