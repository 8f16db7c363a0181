#pragma once
// A loose piece of the boss door (a lock, a bar): it hangs still on the closed door with its collider
// off, and when the door bursts open it turns into a falling body thrown by the blast, then shrinks
// away and is destroyed a few seconds later. Its door activates or destroys it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Gameplay::Objects {

class BossDoorPhysicPart : public Engine::Component {
public:
    static constexpr float kDefaultDestroyDelay = 3.0f;   // seconds from the blast to the shrinking
    static constexpr float kDefaultScaleTime = 0.3f;      // seconds of the shrinking
    static constexpr float kUpwardsModifier = 3.0f;       // the blast lifts the pieces as it throws them

    // Before the creation call; the door's builder wires the piece's own collider and body.
    void Setup(Engine::Collider& collider, Engine::Rigidbody& body, float destroyDelay = kDefaultDestroyDelay,
               float scaleTime = kDefaultScaleTime);

    // Collider on, body dynamic, an explosion force of `power` from `point` reaching `radius`, then
    // the delayed shrink and destroy. Nothing once the piece is already flying.
    void Activate(float power, Engine::Vector3 point, float radius);
    // Collider off, body kinematic: the piece holds still where the door put it.
    void Deactivate();
    // Gone at the end of this frame, without flying.
    void Destroy();

    bool IsActivated() const { return _activated; }

private:
    Engine::Routine ShrinkAfterDelay();

    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Rigidbody> _rb;
    float _destroyDelay = kDefaultDestroyDelay;
    float _scaleTime = kDefaultScaleTime;
    bool _activated = false;
    Engine::RoutineHandle _shrinking;
};

} // namespace Gameplay::Objects
