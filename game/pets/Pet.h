#pragma once
// One ally unit that walks the navigation mesh behind its owner on a leash. It carries its health,
// level and evolution stage, the steering helpers its behaviours share (smoothed destinations,
// separation from the other pets, the hard leash limit applied after every frame's movement), the
// home circle's healing, its side of a fight (the alien it bites or carries, held by handle so a
// body reused by the pool is never taken for the old one), and the glue to its animator and effects.
// What it does each frame is its PetStateMachine's. Made and removed by the PetSpawner; the
// templates' concrete kind is Dog. Aliens see it as their IAlienOpponent.
//
// Lifecycle: creation takes the agent and health beside it and relays the health's events; the
// spawner calls SetSpawnPoint, then Init, which makes the state machine (the pet appears at once).
// Update ticks the machine while the owner exists; LateUpdate applies the leash limit.
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"
#include "game/aliens/IAlienOpponent.h"
#include "game/infrastructure/Enums.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/PetInfo.h"
#include "game/pets/PetState.h"

namespace Engine {
class NavMeshAgent;
}

namespace Common::ObjectPool {
class PooledParticle;
}

namespace Gameplay::Characters {

class Health;
class PetAnimator;
class PetEffects;
class PetMouth;
class PetSettingsConfig;
class PetStageData;
class PetStateMachine;

class Pet : public Engine::Component, public IAlienOpponent {
public:
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    // Beyond this share of the leash length the pet is pulled back at once.
    static constexpr float kLeashLimit = 1.1f;

    Pet();
    ~Pet() override;

    Engine::Event<Pet&> OnStartDie;                     // health reached zero
    Engine::Event<Pet&> OnDie;                          // the death has played out
    Engine::Event<Pet&, float> OnHealthInit;            // (pet, max)
    Engine::Event<Pet&, float, float> OnHealthChange;   // (pet, current, max)
    Engine::Event<Pet&, int> OnLevelUpdated;            // (pet, level)

    // What a builder wires before the creation call runs; null parts are taken from the pet's own
    // object (the mouth and effects from below it) at creation.
    struct Parts {
        PetAnimator* animator = nullptr;
        Engine::Transform* ropePoint = nullptr;
        PetMouth* mouth = nullptr;
        Health* health = nullptr;
        PetEffects* effects = nullptr;
    };
    void Setup(const Parts& parts);
    void SetSettings(std::shared_ptr<const PetSettingsConfig> settings) { _settings = std::move(settings); }
    void SetType(PetType type) { _currentType = type; }
    void SetStage(PetStage stage) { _currentStage = stage; }

    // Seconds the heal effect lingers after healing ends (never negative).
    void SetHealOffDelay(float seconds) { _healOffDelay = seconds > 0.0f ? seconds : 0.0f; }
    // Where the hit effect plays, from the pet's position.
    void SetHitEffectOffset(Engine::Vector3 offset) { _hitEffectOffset = offset; }
    // Shared with the pet's collection record; never null.
    std::shared_ptr<PetState> State = std::make_shared<PetState>();
    // Game seconds when the pet last left an attack.
    float LastEndAttackTime = 0.0f;

    // ---- parts and tuning
    Engine::Transform& RopePoint() const;   // where the leash ends; the pet itself when none is wired
    PetMouth* Mouth() const { return _petMouth.Get(); }
    Health* GetHealth() const { return _health.Get(); }
    PetEffects* Effects() const { return _petEffects.Get(); }
    PetAnimator* Animator() const { return _petAnimator.Get(); }
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    // Fresh defaults until the template sets the kind's tuning.
    const PetSettingsConfig& Settings() const;
    PetType Type() const { return _currentType; }
    PetStage CurrentStage() const { return _currentStage; }
    const PetStageData& StageData() const;
    IPetOwner* Owner() const { return _owner.Get(); }
    PetStateMachine* StateMachine() const { return _stateMachine.get(); }

    // ---- derived state
    bool IsDead() const override;
    float MaxHealth() const;
    // Before the owner's capture speed, times it (1 without an owner).
    float DamagePerSecond() const;
    float TimeFromLastAttack() const;
    // Over 0.1 s since the last attack while the owner stands, over 0.5 s while it moves.
    bool IsReadyAttackAgain() const;
    bool CanResist() const { return _canResist; }
    Engine::Vector3 CurrentDestination() const { return _currentDestination; }

    // ---- set-up
    void SetSpawnPoint(Engine::Vector3 point) { _spawnPoint = point; }
    // A null state keeps the pet's own.
    void Init(IPetOwner& owner, std::shared_ptr<PetState> state);
    // Agent speed = its speed at creation times the owner's MoveSpeed.
    void InitSpeed();
    // Full health at the level's maximum, no regeneration.
    void InitHealth();
    // After a level-up in the collection: OnLevelUpdated, then full health at the new maximum.
    void AddLevelCallback();

    // ---- the fight
    // The alien this pet bites or carries; null once that alien is gone or back in its pool.
    Alien* TargetAlien() const { return _targetAlien.Get(); }
    const Engine::Ref<Alien>& TargetAlienHandle() const { return _targetAlien; }
    // Leaves the current target's biters first; the hit effect will play again for the new one.
    void SetTarget(const Engine::Ref<Alien>& alien);
    // Joins the living target's damage dealers, which is what the owner's occupancy counts.
    void StartAttackTarget();
    // One frame of biting: DamagePerSecond times the frame time; the first bite of a target shows the hit.
    void AttackTarget();
    void EndAttackTarget();
    // Leaves the biters and forgets the target.
    void ClearTarget();
    // The first pet to grab the dead target hangs its body from the mouth; false for every later one.
    bool GrabAlienTarget();
    // The carrier hands the body to the owner, which makes it a backpack load; a pet that carries
    // nothing only forgets its target. Either way the target is cleared.
    void ReleaseAlienTarget();
    bool CarriesTarget() const { return _carriesTarget && TargetAlien(); }
    bool CurrentAlienIsHit() const { return _currentAlienIsHit; }

    // ---- damage, healing, death
    // Ignored while dead.
    void TakeDamage(float value) override;
    // `value` health per second until full, with the heal effect on the pet; a full or dead pet only
    // lets go of the effect.
    void StartHeal(float value);
    void GetHeal(float value);
    // The heal effect returns to its pool the heal-off delay later.
    void EndHeal();
    bool IsHealing() const { return _healing.IsRunning(); }
    // Raises OnDie; the death behaviour's shrink calls it when it ends.
    void DeathEnd();

    // ---- straining at the leash
    // From the resistance clip's start-resistance-move event on, CanResist() is true.
    void StartResistance();
    void EndResistance();

    // ---- steering
    void SetDestination(Engine::Vector3 point);
    // Moves the smoothed destination towards `point` (8 per second) and paths there, unless it is
    // within the stopping distance and `withoutCheckMin` is false.
    void SetLerpDestination(Engine::Vector3 point, bool withoutCheckMin);
    // The push away from every other pet closer than the separation distance, on the ground plane.
    Engine::Vector3 GetSeparation(std::span<const PetInfoPtr> targets, float maxSepDistMult) const;
    // Animator speed from the agent's velocity; with `aggressive` and CanResist(), braking smoke while
    // the pet is dragged backwards.
    void CalculateAnimatorSpeed(bool aggressive);
    // `point` pulled to within kLeashLimit leash lengths of the owner.
    Engine::Vector3 ConstrainDestination(Engine::Vector3 point) const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    virtual void Die();

private:
    void HealthInitialised(float max) { OnHealthInit.Raise(*this, max); }
    void HealthChanged(float current, float max) { OnHealthChange.Raise(*this, current, max); }
    void StartCanResist();
    void ApplyLeashLimit();
    void ReleaseHealEffect();
    Engine::Routine Healing(float value);
    float Now() const;

    Engine::Ref<PetAnimator> _petAnimator;
    Engine::Ref<Engine::SceneObject> _ropePoint;
    Engine::Ref<PetMouth> _petMouth;
    Engine::Ref<Health> _health;
    Engine::Ref<PetEffects> _petEffects;
    std::shared_ptr<const PetSettingsConfig> _settings;
    PetType _currentType = PetType::GermanShepherd;
    PetStage _currentStage = PetStage::Small;
    float _healOffDelay = 1.5f;
    Engine::Vector3 _hitEffectOffset{0.0f, 0.5f, 0.0f};

    Engine::Ref<Engine::NavMeshAgent> _agent;
    PetOwnerHandle _owner;
    std::unique_ptr<PetStateMachine> _stateMachine;
    Engine::Connection _resistanceStart;   // the animator's start-resistance-move, while waited for
    float _xVelocity = 0.0f;
    float _zVelocity = 0.0f;
    bool _canResist = false;
    bool _dying = false;   // OnStartDie was raised for this emptying of the health
    Engine::Vector3 _currentDestination{0.0f};
    float _agentDefaultSpeed = 0.0f;
    std::optional<Engine::Vector3> _spawnPoint;
    Engine::Ref<Common::ObjectPool::PooledParticle> _healEffect;
    Engine::RoutineHandle _healing;
    Engine::Ref<Alien> _targetAlien;
    bool _currentAlienIsHit = false;   // the hit effect played for the current target
    bool _carriesTarget = false;       // the target's body hangs from this pet's mouth
};

} // namespace Gameplay::Characters
