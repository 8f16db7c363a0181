#pragma once
// Pins its object's world rotation to an authored one whatever its parents do: labels and bars
// above characters that turn.
#include "engine/core/Component.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Utils {

class FixedRotation : public Engine::Component {
public:
    FixedRotation() = default;
    explicit FixedRotation(Engine::Vector3 eulerRotation) : _eulerRotation(eulerRotation) {}

    void Awake() override { _rotation = Engine::Euler(_eulerRotation); }
    // Late, so the parents' turns of this frame are already made.
    void LateUpdate() override { GetTransform().SetRotation(_rotation); }

private:
    Engine::Vector3 _eulerRotation{0.0f};   // degrees
    Engine::Quaternion _rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Utils
