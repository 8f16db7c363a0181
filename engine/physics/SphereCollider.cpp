/*
 * Turns a local centre and radius into world bounds and a Bullet sphere, and marks the geometry
 * changed whenever either is set.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/Transform.h"

namespace Engine {

namespace {
// Uses absolute values so mirrored objects keep a positive size: scale (1, -3, 2) turns a radius
// of 0.5 into 1.5.
float LargestAxis(Vector3 scale) {
    const Vector3 size = glm::abs(scale);
    return std::max({size.x, size.y, size.z});
}
} // namespace

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkGeometryChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    MarkGeometryChanged();
}

Bounds SphereCollider::GetBounds() const {
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(_center), Vector3(_radius * LargestAxis(transform.GetLossyScale()))};
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 lossyScale) {
    return std::make_unique<btSphereShape>(_radius * LargestAxis(lossyScale));
}

} // namespace Engine
