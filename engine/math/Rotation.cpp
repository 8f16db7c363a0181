#include "engine/math/Rotation.h"

#include <cmath>

namespace Engine {

namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

} // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    if (unit == Vector3(0.0f)) return Rotations::Identity;
    return glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion Euler(Vector3 degrees) {
    const Quaternion yaw = AngleAxis(degrees.y, Vectors::Up);
    const Quaternion pitch = AngleAxis(degrees.x, Vectors::Right);
    const Quaternion roll = AngleAxis(degrees.z, Vectors::Forward);
    return yaw * pitch * roll;
}

Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

Vector3 EulerAngles(Quaternion q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) return Rotations::Identity;
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3(0.0f)) {
        // Up parallel to forward: any perpendicular right axis will do.
        x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? Vectors::Up : Vectors::Right, z));
    }
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

} // namespace Engine
