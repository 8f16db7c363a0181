#pragma once
// Tolerant comparisons of vectors, rotations and angles for the math tests.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/math/Rotation.h"

namespace Engine::Testing {

inline std::string Text(Vector3 v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}

inline std::string Text(Quaternion q) {
    std::ostringstream out;
    out << "(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ')';
    return out.str();
}

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}

// Same rotation, whichever of the two quaternions for it each side is.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 0.01f) {
    const float angle = Angle(actual, expected);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is " << angle << " degrees from "
                                         << Text(expected);
}

// Angles in degrees equal modulo 360.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 1e-3f) {
    if (std::abs(DeltaAngle(actual, expected)) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected << " degrees";
}

} // namespace Engine::Testing
