#pragma once
// An animation rig's weight: how far its pose override (arms raised to hold a heap in front)
// replaces the model's own pose, from 0 (none) to 1 (full). Tweens drive it; the model's
// procedural pose reads it.
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace Engine {

class Rig : public Component {
public:
    float GetWeight() const { return _weight; }
    // Clamped to 0..1, so a tween aimed past either end (the heap holder aims at -1 and +1) stops there.
    void SetWeight(float weight) { _weight = weight == weight ? Clamp01(weight) : 0.0f; }

private:
    float _weight = 1.0f;
};

} // namespace Engine
