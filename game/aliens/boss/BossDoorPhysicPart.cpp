/*
 * Carries one loose piece of the door from hanging still to flying, shrinking and being destroyed.
 * Activate wakes the physics and starts a routine that waits and then shrinks the piece; Destroy
 * cuts that short.
 */
#include "game/aliens/boss/BossDoorPhysicPart.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace Gameplay::Objects {

void BossDoorPhysicPart::Setup(Engine::Collider& collider, Engine::Rigidbody& body, float destroyDelay,
                               float scaleTime) {
    _collider = collider;
    _rb = body;
    // A negative or NaN time fails the comparison and becomes 0.
    _destroyDelay = destroyDelay > 0.0f ? destroyDelay : 0.0f;
    _scaleTime = scaleTime > 0.0f ? scaleTime : 0.0f;
}

void BossDoorPhysicPart::Activate(float power, Engine::Vector3 point, float radius) {
    if (_activated) return;
    _activated = true;
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    if (Engine::Rigidbody* body = _rb.Get()) {
        // Dynamic first: a kinematic body does not answer to forces.
        body->SetKinematic(false);
        body->AddExplosionForce(power, point, radius, kUpwardsModifier);
    }
    _shrinking = StartRoutine(ShrinkAfterDelay());
}

void BossDoorPhysicPart::Deactivate() {
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (Engine::Rigidbody* body = _rb.Get()) body->SetKinematic(true);
}

void BossDoorPhysicPart::Destroy() {
    // Keeps a waiting routine from shrinking a piece already marked for destruction.
    StopRoutine(_shrinking);
    GetWorld().Destroy(GetSceneObject());
}

Engine::Routine BossDoorPhysicPart::ShrinkAfterDelay() {
    // By default the piece is gone about 3.3 s after the blast: 3 s of waiting and 0.3 s of
    // shrinking.
    co_await Engine::WaitForSeconds(_destroyDelay);
    // The tween dies with the piece's transform, so its completion never outlives the piece.
    Engine::Tweens::Scale(GetTransform(), 0.0f, _scaleTime).OnComplete([this] { GetWorld().Destroy(GetSceneObject()); });
}

} // namespace Gameplay::Objects
