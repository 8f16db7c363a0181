#pragma once
// Keeps its object turned as a source is, plus an offset rotation, so a carried heap faces the
// way its character faces.
#include "engine/animation/Constraint.h"
#include "engine/math/Rotation.h"

namespace Engine {

class RotationConstraint : public Constraint {
public:
    // Applied in the source's frame: the object's rotation is the source's times this one.
    Quaternion GetRotationOffset() const { return _rotationOffset; }
    void SetRotationOffset(Quaternion offset) { _rotationOffset = offset; }

protected:
    void Follow(const Transform& source) override;
    void CaptureOffset(const Transform& source) override;

private:
    Quaternion _rotationOffset = Rotations::Identity;
};

} // namespace Engine
