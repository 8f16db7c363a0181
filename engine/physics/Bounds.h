#pragma once
// An axis-aligned box in world space, as colliders report their extent (centre and half sizes).
#include "engine/math/Vector.h"

namespace Engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};   // half the size on each axis

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
    }
    // Grows to hold `point`.
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
};

} // namespace Engine
