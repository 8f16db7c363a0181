#pragma once
// The engine's vector and rotation types and their conventions: left-handed, Y up, Z forward,
// X right, angles in degrees. A vector shorter than 1e-5 normalises to zero.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);

} // namespace Engine
