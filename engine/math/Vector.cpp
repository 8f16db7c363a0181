/*
 * Implements the vector helpers as free functions that keep no state between calls; the velocity
 * passed to SmoothDamp is what a caller must carry from frame to frame. The 2D and 3D overloads
 * for angles, clamping and stepping share their arithmetic. Normalized, Angle and Project return
 * zero for near-zero vectors instead of dividing by almost nothing.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Below this product of squared lengths the direction of either vector is noise.
constexpr float kAngleEpsilon = 1e-15f;

// One root of the product replaces two lengths: (1, 0) and (1, 1) give dot 1 and product 2, so
// cosine 0.707 and 45 degrees.
float AngleFromDot(float dot, float squaredLengths) {
    if (squaredLengths < kAngleEpsilon) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    const float cosine = Clamp(dot / std::sqrt(squaredLengths), -1.0f, 1.0f);
    return std::acos(cosine) * kRadiansToDegrees;
}

template <typename V>
V ClampMagnitudeOf(V v, float maxLength) {
    const float squared = glm::dot(v, v);
    // A zero vector also leaves here, so the division below has a nonzero length; (3, 4) cut to 2
    // becomes (1.2, 1.6).
    if (squared <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(squared));
}

template <typename V>
V MoveTowardsOf(V current, V target, float maxDistanceDelta) {
    const V difference = target - current;
    const float squared = glm::dot(difference, difference);
    // Squaring loses the sign, hence the separate test: a negative delta must fall through and
    // move away from the target. Equal points return before the division by zero.
    if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + difference * (maxDistanceDelta / std::sqrt(squared));
}

} // namespace

float Magnitude(Vector3 v) { return glm::length(v); }
float Magnitude(Vector2 v) { return glm::length(v); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
float SqrMagnitude(Vector2 v) { return glm::dot(v, v); }
float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }

Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector3(0.0f);
}

Vector2 Normalized(Vector2 v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector2(0.0f);
}

float Angle(Vector3 from, Vector3 to) {
    return AngleFromDot(glm::dot(from, to), SqrMagnitude(from) * SqrMagnitude(to));
}

float Angle(Vector2 from, Vector2 to) {
    return AngleFromDot(glm::dot(from, to), SqrMagnitude(from) * SqrMagnitude(to));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot counts, so axis needs no unit length; the size is the full angle
    // between the vectors, not one measured around the axis.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
Vector2 ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float squared = SqrMagnitude(onNormal);
    if (squared < kNormalizeEpsilon * kNormalizeEpsilon) return Vector3(0.0f);
    // Dividing by the squared length spares normalising onNormal: (3, 4, 0) onto (2, 0, 0) scales
    // it by 6 / 4 to (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / squared);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays within 0..1 for x >= 0, so long frames remain stable. From
    // rest at 0 towards 10 with smoothTime 1 and deltaTime 0.5, decay is 0.368, output 2.63 and
    // velocity 7.37.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Shortening the gap is what limits the speed; the step then aims at limitedTarget.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 limitedTarget = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;
    if (glm::dot(target - current, output - target) > 0.0f) {
        // Passed the target: land on it and stop.
        output = target;
        velocity = Vector3(0.0f);
    }
    return output;
}

} // namespace Engine
