#pragma once
// Where a camera is and how it sees: what a virtual camera proposes and the brain blends.
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine {

struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation = Rotations::Identity;
    float fieldOfView = 40.0f;   // vertical, degrees

    static CameraState Blend(const CameraState& from, const CameraState& to, float t);
};

} // namespace Engine
