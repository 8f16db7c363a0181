/*
 * Evaluates the control point path as a chain of cubic curves and measures it by sampling. Rope
 * uses the length to choose its particle count, then Evaluate to place them.
 */
#include "engine/rope/RopeBlueprint.h"

#include <algorithm>

namespace Engine {

namespace {
// Cubic Hermite between two control points, tangents scaled to the segment as a Bezier handle.
Vector3 Hermite(const RopeControlPoint& a, const RopeControlPoint& b, float t) {
    const Vector3 p0 = a.position;
    const Vector3 p1 = a.position + a.outTangent;
    // Tangents are offsets from their own control point, so inTangent normally points back towards
    // the previous one.
    const Vector3 p2 = b.position + b.inTangent;
    const Vector3 p3 = b.position;
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}
} // namespace

Vector3 RopeBlueprint::Evaluate(float t) const {
    if (path.empty()) return Vector3(0.0f);
    if (path.size() == 1) return path.front().position;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
    // With 3 points, t = 0.75 scales to 1.5: segment 1, halfway. At t = 1 the cap selects the last
    // segment at its end instead of reading past the path.
    const size_t segment = std::min(static_cast<size_t>(scaled), path.size() - 2);
    return Hermite(path[segment], path[segment + 1], scaled - static_cast<float>(segment));
}

float RopeBlueprint::PathLength(int samplesPerSegment) const {
    if (path.size() < 2) return 0.0f;
    const int samples = samplesPerSegment * static_cast<int>(path.size() - 1);
    float length = 0.0f;
    Vector3 previous = Evaluate(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = Evaluate(static_cast<float>(i) / static_cast<float>(samples));
        length += glm::length(point - previous);
        previous = point;
    }
    return length;
}

} // namespace Engine
