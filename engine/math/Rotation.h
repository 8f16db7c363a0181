#pragma once
// Rotations in the engine's convention: Euler angles in degrees applied Z, then X, then Y
// (roll, pitch, yaw); a positive yaw turns forward (+Z) towards right (+X).
#include "engine/math/Vector.h"

namespace Engine {

namespace Rotations {
inline const Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};
}

Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
// Angles of q in [0, 360); in gimbal lock the roll is folded into the yaw.
Vector3 EulerAngles(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be;
// identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::Up);

} // namespace Engine
