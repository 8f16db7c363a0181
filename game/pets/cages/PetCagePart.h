#pragma once
// One loose bar of a pet cage: still and passable (its collider off, its body kinematic) while the cage
// stands, thrown about by the burst when the cage opens. The cage owns a list of them.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Gameplay::Characters {

class PetCagePart {
public:
    // Lifts the burst off the ground so the bars fly up and out rather than skid.
    static constexpr float kUpwardsModifier = 3.0f;

    PetCagePart() = default;
    PetCagePart(Engine::Collider& collider, Engine::Rigidbody& body);

    // Collider off, body kinematic.
    void Deactivate();
    // Collider on, body simulated, then an explosion force of `power` at `point` reaching `radius` world units.
    void Activate(float power, Engine::Vector3 point, float radius);
    // After `delay` seconds the bar comes to rest, sinks into the ground and shrinks away over `duration`,
    // taking its shadow with it, then switches off: no debris lies about after a burst.
    void FadeAway(float delay, float duration);
    static constexpr float kSinkDepth = 0.4f;   // world units

    Engine::Collider* GetCollider() const { return _collider.Get(); }
    Engine::Rigidbody* GetRigidbody() const { return _rb.Get(); }

private:
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Rigidbody> _rb;
};

} // namespace Gameplay::Characters
