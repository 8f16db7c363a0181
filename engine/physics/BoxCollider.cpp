#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {

namespace {
// Thinner than this a box would have no inside for Bullet's margin.
constexpr float kMinimumHalfSize = 1e-4f;
} // namespace

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkGeometryChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = glm::max(size, Vector3(0.0f));
    MarkGeometryChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 lossyScale) {
    const Vector3 half = glm::max(_size * glm::abs(lossyScale) * 0.5f, Vector3(kMinimumHalfSize));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin lies inside the box's faces; a thin floor needs a thinner one.
    const float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
    return box;
}

} // namespace Engine
