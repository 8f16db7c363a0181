#pragma once
// Keeps its object at a source's position plus an offset, as a carried heap rides on the hands
// (0, 0.1, 0.5) or on the back (0, 0.1, -0.5) of its character.
#include "engine/animation/Constraint.h"
#include "engine/math/Vector.h"

namespace Engine {

class PositionConstraint : public Constraint {
public:
    // In the source's axes (turned with it, not scaled), so "in front" stays in front as it turns.
    Vector3 GetTranslationOffset() const { return _translationOffset; }
    void SetTranslationOffset(Vector3 offset) { _translationOffset = offset; }

protected:
    void Follow(const Transform& source) override;
    void CaptureOffset(const Transform& source) override;

private:
    Vector3 _translationOffset{0.0f};
};

} // namespace Engine
