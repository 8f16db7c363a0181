/*
 * Mixes two camera states, position and field of view linearly and rotation along the arc.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Mathf.h"

namespace Engine {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float t) {
    CameraState blended;
    blended.position = glm::mix(from.position, to.position, t);
    // Normalized because rounding can pull the quaternion off unit length.
    blended.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    blended.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
    return blended;
}

} // namespace Engine
