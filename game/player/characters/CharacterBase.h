#pragma once
// The body shared by the player character and the aliens: a rigid body, a health pool, an
// exchangeable movement behaviour, an optional far detection zone, an optional ragdoll for death
// and an animator wrapper, tuned by its CharacterData. It initialises them at its first frame,
// dies when the health empties (movement off, body kinematic, ragdoll or death animation, OnDie)
// and comes back through Respawn.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/player/characters/IDamageable.h"

namespace Engine {
class Collider;
class Rigidbody;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class CharacterAnimator;
class CharacterData;
class Flasher;
class Health;
class InteractionZone;
class MovementBehaviour;
class Ragdoll;

class CharacterBase : public Engine::Component, public IDamageable {
public:
    // What a builder wires before the creation call runs. Null parts are optional, except that
    // the body, collider, health, movement and animator are taken from the character's own object
    // (the animator also from below it) at creation when left null.
    struct Parts {
        Engine::Transform* model = nullptr;
        MovementBehaviour* movement = nullptr;
        Engine::Rigidbody* body = nullptr;
        Engine::Collider* collider = nullptr;
        CharacterAnimator* animator = nullptr;
        Health* health = nullptr;
        Flasher* flasher = nullptr;
        InteractionZone* farZone = nullptr;
        Ragdoll* ragdoll = nullptr;   // used when the character dies as a ragdoll
    };
    void Setup(const Parts& parts);
    // Death switches to the ragdoll instead of the death animation.
    void SetRagdollDeath(bool ragdollDeath) { _isRagdollDie = ragdollDeath; }
    // Replaces the tuning; before the first frame. Null returns to the defaults.
    void InitData(std::shared_ptr<const CharacterData> data);

    const CharacterData& Data() const;
    Engine::Rigidbody* Body() const { return _body.Get(); }
    Engine::Collider* GetCollider() const { return _collider.Get(); }
    Engine::Transform* Model() const;
    CharacterAnimator* Animator() const { return _animator.Get(); }
    Health* GetHealth() const { return _health.Get(); }
    InteractionZone* FarZone() const { return _farZone.Get(); }
    MovementBehaviour* Movement() const { return _movement.Get(); }

    // Dead: the health is present and empty.
    bool IsDead() const override;
    bool IsInjured() const;
    bool IsMoving() const;
    bool IsStopped() const;

    // Ignored while dead; otherwise the health decreases and the model flashes.
    void TakeDamage(float value) override;
    void SetInvulnerability(bool value);

    virtual void Init();
    // Back from death: ragdoll off, body kinematic as it was at the first frame, Init again.
    virtual void Respawn();
    // A ragdoll-dying character's fallen body stops moving.
    void Freeze();

    void Move(Engine::Vector3 input);
    void StopMoving();
    void ResumeMoving();
    // The current behaviour is disabled, `movement` takes over enabled.
    void SetMovementBehaviour(MovementBehaviour& movement);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Die();
    virtual void AfterDie() {}
    // The far zone's reports, for characters that react to what comes near.
    virtual void FarZoneEnter(Engine::Collider& /*other*/) {}
    virtual void FarZoneExit(Engine::Collider& /*other*/) {}

private:
    void InitZones();
    void InitHealth();
    void InitMovement();
    // The health's and the far zone's reports, heard while enabled.
    void ListenToParts();
    void StopListening();
    void HealthEmptied();
    void RememberStartKinematic();
    void OnFarZoneEnter(Engine::Collider& other) { FarZoneEnter(other); }
    void OnFarZoneExit(Engine::Collider& other) { FarZoneExit(other); }

    Engine::Ref<Engine::SceneObject> _model;
    Engine::Ref<MovementBehaviour> _movement;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<Health> _health;
    Engine::Ref<Flasher> _flasher;
    Engine::Ref<InteractionZone> _farZone;
    Engine::Ref<Ragdoll> _ragdoll;
    std::shared_ptr<const CharacterData> _characterData;
    // What OnEnable connected, so OnDisable and a re-wiring end exactly that.
    Engine::ConnectionSet _partConnections;
    bool _listening = false;
    bool _isRagdollDie = false;
    bool _startKinematic = false;
    bool _startKinematicKnown = false;
    // Health raises OnEmpty on every hit that ends at zero; a death is reported once.
    bool _died = false;
};

} // namespace Gameplay::Characters
