/*
 * Switches one bar between rest and free flight, skipping a collider or body that no longer
 * exists; Activate can follow Deactivate at any time.
 */
#include "game/pets/cages/PetCagePart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Gameplay::Characters {

PetCagePart::PetCagePart(Engine::Collider& collider, Engine::Rigidbody& body) : _collider(&collider), _rb(&body) {}

void PetCagePart::Deactivate() {
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (Engine::Rigidbody* body = _rb.Get()) body->SetKinematic(true);
}

void PetCagePart::Activate(float power, Engine::Vector3 point, float radius) {
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    Engine::Rigidbody* body = _rb.Get();
    if (!body) return;
    // Must come before the force, because a kinematic body doesn't respond to forces.
    body->SetKinematic(false);
    body->AddExplosionForce(power, point, radius, kUpwardsModifier);
}

} // namespace Gameplay::Characters
