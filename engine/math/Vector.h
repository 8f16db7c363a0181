#pragma once
// The engine's vector and rotation types and their conventions: left-handed, Y up, Z forward,
// X right, angles in degrees. A vector shorter than 1e-5 normalises to zero.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;   // glm::quat(w, x, y, z): w comes first
using Matrix4 = glm::mat4;

namespace Vectors {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
} // namespace Vectors

inline constexpr float kNormalizeEpsilon = 1e-5f;

float Magnitude(Vector3 v);
float Magnitude(Vector2 v);
float SqrMagnitude(Vector3 v);
float SqrMagnitude(Vector2 v);
float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);

// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
float Angle(Vector3 from, Vector3 to);
float Angle(Vector2 from, Vector2 to);
// Angle in degrees, positive when turning from `from` to `to` is a positive turn about axis
// (forward to right about up is +90); parallel and opposite vectors count as positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Positive counterclockwise (x towards y); parallel and opposite vectors count as positive.
float SignedAngle(Vector2 from, Vector2 to);

// v shortened to maxLength if it is longer; direction kept.
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
// Moves current towards target by at most maxDistanceDelta without overshooting.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);

// The part of v along onNormal (any length); zero for a normal shorter than kNormalizeEpsilon.
Vector3 Project(Vector3 v, Vector3 onNormal);
// v with its part along planeNormal removed; v itself for a (nearly) zero normal.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);

// t is clamped to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);

// Critically damped smoothing of a position, as the scalar SmoothDamp; the speed limit applies
// to the whole vector.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

} // namespace Engine
