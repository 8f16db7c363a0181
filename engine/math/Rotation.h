#pragma once
// Rotations in the engine's convention: Euler angles in degrees applied Z, then X, then Y
// (roll, pitch, yaw); a positive yaw turns forward (+Z) towards right (+X), a positive pitch
// turns forward downwards, a positive roll turns right upwards.
#include "engine/math/Vector.h"

namespace Engine {

namespace Rotations {
inline const Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};
}

Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
// Angles of q in [0, 360); in gimbal lock (pitch ±90) the roll is folded into the yaw.
Vector3 EulerAngles(Quaternion q);
// Identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be;
// identity for a zero forward. Looking along `up` keeps right as close to +X as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::Up);
// The smallest rotation taking direction `from` to direction `to`; identity if either is zero.
// Opposite directions turn about the axis closest to up, so a flipped heading is a half yaw.
Quaternion FromToRotation(Vector3 from, Vector3 to);

// The angle in degrees, 0..180, of the rotation taking a to b.
float Angle(Quaternion a, Quaternion b);
// Turns from towards to by at most maxDegreesDelta without overshooting.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
// Normalised linear interpolation along the shorter arc, not spherical: its angular speed is
// uneven, and tuned motion relies on that. t is clamped to [0, 1].
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Inverse(Quaternion q);
// v turned by q; the same as q * v.
Vector3 Rotate(Quaternion q, Vector3 v);

} // namespace Engine
