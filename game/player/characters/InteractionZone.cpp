/*
 * Passes the trigger reports of a sphere collider on to the zone's subscribers and can make the
 * sphere report its contents afresh. A restart is a routine that switches the collider off and, a
 * frame later, on again; _restarting marks that gap so that OnDisable can finish the job if the
 * routine is cut short.
 */
#include "game/player/characters/InteractionZone.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"

namespace Gameplay::Characters {

void InteractionZone::SetCollider(Engine::SphereCollider& collider) { _collider = collider; }

void InteractionZone::Init(float radius) {
    // Owners may size the zone before its creation call has looked for the sphere.
    if (!_collider) _collider = GetComponent<Engine::SphereCollider>();
    if (_collider) _collider->SetRadius(radius);
}

float InteractionZone::Radius() const { return _collider ? _collider->GetRadius() : 0.0f; }

void InteractionZone::Restart() {
    if (!_collider || !IsActiveAndEnabled()) return;
    // A second call during the gap replaces the waiting routine, so the collider stays off for a
    // frame counted from the latest call.
    StopRoutine(_restart);
    _restart = StartRoutine(RestartRoutine());
}

void InteractionZone::Awake() {
    if (!_collider) _collider = GetComponent<Engine::SphereCollider>();
    if (!_collider) Engine::Log::Error("[InteractionZone] " + GetName() + " has no sphere collider on its object.");
}

void InteractionZone::OnDisable() {
    // The restart dies here; the collider must not stay off for good.
    if (!_restarting) return;
    StopRoutine(_restart);
    _restarting = false;
    // An object being destroyed is left alone, since its collider is not needed again.
    if (_collider && !GetSceneObject().IsDestroying()) _collider->SetEnabled(true);
}

void InteractionZone::OnTriggerEnter(Engine::Collider& other) { OnZoneEnter.Raise(other); }

void InteractionZone::OnTriggerExit(Engine::Collider& other) { OnZoneExit.Raise(other); }

Engine::Routine InteractionZone::RestartRoutine() {
    _restarting = true;
    _collider->SetEnabled(false);
    co_await Engine::NextFrame();
    // Cleared before the collider goes on, so anything that enabling it sets off already sees
    // IsRestarting() as false.
    _restarting = false;
    if (_collider) _collider->SetEnabled(true);
}

} // namespace Gameplay::Characters
