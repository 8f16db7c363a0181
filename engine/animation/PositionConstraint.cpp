#include "engine/animation/PositionConstraint.h"

#include "engine/math/Rotation.h"

namespace Engine {

void PositionConstraint::Follow(const Transform& source) {
    const Vector3 target = source.GetPosition() + Rotate(source.GetRotation(), _translationOffset);
    // Unchanged placements are left alone so the transform's change count stays quiet.
    if (GetTransform().GetPosition() != target) GetTransform().SetPosition(target);
}

void PositionConstraint::CaptureOffset(const Transform& source) {
    _translationOffset = Rotate(Inverse(source.GetRotation()), GetTransform().GetPosition() - source.GetPosition());
}

} // namespace Engine
