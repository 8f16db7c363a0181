/*
 * Drives one bar through its physical states: held still, thrown by an explosion, then sunk and
 * shrunk out of sight. The collider and body are looked up at each use, so a bar whose body is
 * gone is skipped quietly.
 */
#include "game/pets/cages/PetCagePart.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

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
    // The body must leave its kinematic state before the push, because a kinematic body does not
    // react to forces.
    body->SetKinematic(false);
    body->AddExplosionForce(power, point, radius, kUpwardsModifier);
}

void PetCagePart::FadeAway(float delay, float duration) {
    Engine::Rigidbody* body = _rb.Get();
    if (!body) return;
    Engine::Ref<Engine::Rigidbody> held(body);
    Engine::Ref<Engine::Collider> collider = _collider;
    Engine::Tweens::CreateSequence()
        .AppendInterval(delay)
        .AppendCallback([held, collider, duration] {
            // The bar may have gone during the delay, so its references are looked up again before
            // use.
            Engine::Rigidbody* rest = held.Get();
            if (!rest) return;
            rest->SetKinematic(true);
            if (Engine::Collider* own = collider.Get()) own->SetEnabled(false);
            Engine::Transform& transform = rest->GetTransform();
            Engine::SceneObject& object = rest->GetSceneObject();
            // The goal is measured from where the bar came to rest: one lying at height 0.1 sinks
            // to -0.3.
            Engine::Tweens::MoveY(transform, transform.GetPosition().y - kSinkDepth, duration).SetLink(object);
            Engine::Ref<Engine::SceneObject> gone(object);
            Engine::Tweens::Scale(transform, 0.0f, duration).SetEase(Engine::Ease::InQuad).SetLink(object).OnComplete([gone] {
                if (Engine::SceneObject* part = gone.Get()) part->SetActive(false);
            });
        })
        .SetLink(body->GetSceneObject());
}

} // namespace Gameplay::Characters
