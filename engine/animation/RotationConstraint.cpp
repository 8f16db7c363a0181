/*
 * Turns the object by the source's rotation times a stored offset, skipping the write when nothing
 * changed.
 */
#include "engine/animation/RotationConstraint.h"

namespace Engine {

void RotationConstraint::Follow(const Transform& source) {
    const Quaternion target = source.GetRotation() * _rotationOffset;
    if (GetTransform().GetRotation() != target) GetTransform().SetRotation(target);
}

void RotationConstraint::CaptureOffset(const Transform& source) {
    // Solves Follow's product for the offset, so the next Follow gives back the current rotation.
    _rotationOffset = Inverse(source.GetRotation()) * GetTransform().GetRotation();
}

} // namespace Engine
