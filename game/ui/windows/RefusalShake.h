#pragma once
// The wobble of a refused interface element (a locked cell or slot, a cell the balance cannot buy):
// it kills the element's previous wobble first, so taps in a row never stack their turns.
#include "engine/tween/Sequence.h"

namespace Engine {
class SceneObject;
}

namespace UI::Windows {

inline constexpr float kRefusalShakeStrength = 12.0f;

void ShakeRefused(Engine::Sequence& running, Engine::SceneObject& element);

} // namespace UI::Windows
