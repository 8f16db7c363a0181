/*
 * Carries a character through its life: parts are wired by Setup or found in Awake, initialised in
 * Start, and listened to while the component is enabled. Damage goes to the health, whose empty
 * event leads through HealthEmptied to Die, and Respawn undoes the death and runs Init again. A
 * missing part is skipped, so a character works with only some of them.
 */
#include "game/player/characters/CharacterBase.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/InteractionZone.h"
#include "game/player/characters/CharacterAnimator.h"
#include "game/player/characters/CharacterData.h"
#include "game/player/characters/Flasher.h"
#include "game/player/characters/Ragdoll.h"
#include "game/player/movement/MovementBehaviour.h"

namespace Gameplay::Characters {

// Connections to the old parts end before the parts are replaced, otherwise a former health could
// still kill this character. Null entries overwrite too: only Awake fills gaps, so a later call
// must pass every part that is to be kept.
void CharacterBase::Setup(const Parts& parts) {
    // Saved first because StopListening clears the flag.
    const bool listening = _listening;
    StopListening();
    _model = parts.model ? &parts.model->GetSceneObject() : nullptr;
    _movement = parts.movement;
    _body = parts.body;
    _collider = parts.collider;
    _animator = parts.animator;
    _health = parts.health;
    _flasher = parts.flasher;
    _farZone = parts.farZone;
    _ragdoll = parts.ragdoll;
    if (listening) ListenToParts();
}

void CharacterBase::InitData(std::shared_ptr<const CharacterData> data) { _characterData = std::move(data); }

// Falls back to the shared defaults, so callers need no null check. The reference may end when
// InitData replaces the data.
const CharacterData& CharacterBase::Data() const {
    return _characterData ? *_characterData : *CharacterData::Defaults();
}

Engine::Transform* CharacterBase::Model() const { return _model ? &_model->GetTransform() : nullptr; }

bool CharacterBase::IsDead() const { return _health && _health->IsEmpty(); }

bool CharacterBase::IsInjured() const { return _health && !_health->IsFull(); }

bool CharacterBase::IsMoving() const { return _movement && _movement->IsMoving(); }

bool CharacterBase::IsStopped() const { return !_movement || _movement->IsStopped(); }

// The dead check comes before the decrease, so the killing hit still flashes. With 100 health,
// hits of 60 and 60 both flash and a third is ignored. A character without health is never dead
// and only flashes.
void CharacterBase::TakeDamage(float value) {
    if (IsDead()) return;
    if (_health) _health->Decrease(value);
    if (_flasher) _flasher->DoFlash();
}

void CharacterBase::SetInvulnerability(bool value) {
    if (_health) _health->SetInvulnerability(value);
}

void CharacterBase::Init() {
    InitZones();
    InitHealth();
    InitMovement();
}

void CharacterBase::InitZones() {
    if (_farZone) _farZone->Init(Data().FarZoneRadius());
}

// Clearing the flag lets the next emptying of the refilled health count as a new death.
void CharacterBase::InitHealth() {
    _died = false;
    if (_health) _health->Init(Data().MaxHealth(), Data().RegenerationHealth(), Data().RegenerationDelay());
}

void CharacterBase::InitMovement() {
    if (_movement) _movement->Enable();
}

// The order matters: the authored kinematic flag must be known before it is written back, and the
// animator check needs `_died`, which Init clears.
void CharacterBase::Respawn() {
    RememberStartKinematic();
    if (_isRagdollDie && _ragdoll) _ragdoll->DeactivateRagdoll();
    // Otherwise the death animation would go on playing over a living character.
    if (!_isRagdollDie && _animator && _died) _animator->Restart();
    if (_body) _body->SetKinematic(_startKinematic);
    Init();
}

void CharacterBase::Freeze() {
    if (_isRagdollDie && _ragdoll) _ragdoll->PauseRagdoll();
}

void CharacterBase::Move(Engine::Vector3 input) {
    if (_movement) _movement->Move(input);
}

void CharacterBase::StopMoving() {
    if (!_movement) return;
    _movement->Move(GetTransform().GetPosition());
    _movement->Stop();
}

void CharacterBase::ResumeMoving() {
    if (_movement) _movement->Resume();
}

// The old behaviour is disabled before the new one is enabled, so passing the current behaviour
// again leaves it enabled.
void CharacterBase::SetMovementBehaviour(MovementBehaviour& movement) {
    if (_movement) _movement->Disable();
    _movement = movement;
    movement.Enable();
}

// Fills only what is still null, so a builder's parts win. Model, flasher, far zone and ragdoll
// are not searched for and stay absent unless wired.
void CharacterBase::Awake() {
    const Engine::SceneObject& object = GetSceneObject();
    if (!_body) _body = object.GetComponent<Engine::Rigidbody>();
    if (!_collider) _collider = object.GetComponent<Engine::Collider>();
    if (!_health) _health = object.GetComponent<Health>();
    if (!_movement) _movement = object.GetComponent<MovementBehaviour>();
    if (!_animator) _animator = object.GetComponentInChildren<CharacterAnimator>(true);
}

void CharacterBase::Start() {
    RememberStartKinematic();
    Init();
}

void CharacterBase::OnEnable() { ListenToParts(); }

void CharacterBase::OnDisable() { StopListening(); }

// Movement and body are already switched off when OnDie is raised, so listeners see the finished
// state; AfterDie follows them. In ragdoll mode no death animation plays, even when no ragdoll is
// wired.
void CharacterBase::Die() {
    if (_movement) _movement->Disable();
    if (_body) _body->SetKinematic(true);
    if (_isRagdollDie) {
        if (_ragdoll) _ragdoll->ActivateRagdoll();
    } else if (_animator) {
        _animator->DoDie(true);
    }
    OnDie.Raise(*this);
    AfterDie();
}

void CharacterBase::HealthEmptied() {
    if (_died) return;
    // Set before Die, so a listener that empties the health again cannot start a second death.
    _died = true;
    Die();
}

void CharacterBase::RememberStartKinematic() {
    // A pooled character may be respawned before its first frame: the flag is the authored one.
    if (_startKinematicKnown) return;
    // Read only once, because Die makes the body kinematic and a later reading would take that for
    // the authored value. Without a body it is false.
    _startKinematic = _body && _body->IsKinematic();
    _startKinematicKnown = true;
}

// Both Setup and OnEnable may call this; the guard keeps a part from being connected twice and
// reporting each event twice.
void CharacterBase::ListenToParts() {
    if (_listening) return;
    _listening = true;
    if (Health* health = _health.Get()) _partConnections += health->OnEmpty.Connect(this, &CharacterBase::HealthEmptied);
    if (InteractionZone* zone = _farZone.Get()) {
        _partConnections += zone->OnZoneEnter.Connect(this, &CharacterBase::OnFarZoneEnter);
        _partConnections += zone->OnZoneExit.Connect(this, &CharacterBase::OnFarZoneExit);
    }
}

void CharacterBase::StopListening() {
    _listening = false;
    _partConnections.DisconnectAll();
}

} // namespace Gameplay::Characters
