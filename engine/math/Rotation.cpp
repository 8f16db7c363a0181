#include "engine/math/Rotation.h"

#include <cmath>

namespace Engine {

namespace {

// Below this cosine of the pitch, yaw and roll turn about the same axis and only their sum
// (or difference) is known.
constexpr float kGimbalLockCosine = 1e-4f;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped + 0.0f;   // no -0
}

// A unit vector perpendicular to unit `direction`, as close to `preferred` as it can be.
Vector3 PerpendicularTowards(Vector3 direction, Vector3 preferred, Vector3 fallback) {
    const Vector3 onPlane = Normalized(preferred - direction * glm::dot(preferred, direction));
    if (onPlane != Vector3(0.0f)) return onPlane;
    return Normalized(fallback - direction * glm::dot(fallback, direction));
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
    const float sinPitch = -m[2][1];
    const float cosPitch = std::hypot(m[0][1], m[1][1]);
    const float pitch = std::atan2(sinPitch, cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosPitch > kGimbalLockCosine) {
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
    if (x == Vector3(0.0f)) x = PerpendicularTowards(z, Vectors::Right, Vectors::Forward);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Rotations::Identity;
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        const Vector3 axis = PerpendicularTowards(a, Vectors::Up, Vectors::Forward);
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    // Half-way quaternion: (1 + cos, sin * axis) normalised is the rotation by the full angle.
    const Vector3 axis = glm::cross(a, b);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

float Angle(Quaternion a, Quaternion b) {
    a = glm::normalize(a);
    b = glm::normalize(b);
    if (glm::dot(a, b) < 0.0f) b = -b;
    // atan2(|a - b|, |a + b|) is a quarter of the rotation angle and, unlike acos of the dot
    // product, stays accurate for tiny angles.
    const float quarter = std::atan2(glm::length(a - b), glm::length(a + b));
    return glm::degrees(4.0f * quarter);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

Quaternion Inverse(Quaternion q) { return glm::inverse(q); }

Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }

} // namespace Engine
