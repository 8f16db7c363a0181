/*
 * Describes a capsule by centre, radius, full height and axis, and builds the matching Bullet
 * shape in world units. Setters clamp negative sizes to zero and mark the geometry changed, so the
 * shape is made again from the new values.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkGeometryChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    MarkGeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    MarkGeometryChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    _direction = direction;
    MarkGeometryChanged();
}

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 extents(_radius);
    // The enum's values double as vector indices: X is 0, Y is 1, Z is 2.
    extents[static_cast<int>(_direction)] = std::max(_height * 0.5f, _radius);
    return {_center, extents};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 lossyScale) {
    const Vector3 scale = glm::abs(lossyScale);
    const int axis = static_cast<int>(_direction);
    // The cross-section must stay round, so the larger of the two other scales sets the radius.
    // Radius 0.5 and height 2 along Y, scaled (2, 1, 1), give radius 1 and no straight part: a
    // sphere.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = _radius * across;
    const float height = std::max(_height * scale[axis], 2.0f * radius);
    // Bullet measures the straight part only.
    const float straight = height - 2.0f * radius;
    switch (_direction) {
        case Direction::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case Direction::Y: return std::make_unique<btCapsuleShape>(radius, straight);
        case Direction::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
    }
    return nullptr;
}

} // namespace Engine
