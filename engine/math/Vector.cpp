#include "engine/math/Vector.h"

namespace Engine {

float Magnitude(Vector3 v) { return glm::length(v); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }

Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector3(0.0f);
}

Vector2 Normalized(Vector2 v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector2(0.0f);
}

} // namespace Engine
