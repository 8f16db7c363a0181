/*
 * Runs one pet on its owner's leash: it collects its parts, builds the state machine that decides
 * what to do, and provides the biting, carrying, healing, straining and steering operations. Init
 * has to come before Update has any effect, because it sets the owner and builds the machine. Each
 * frame Update ticks the machine, then LateUpdate pulls the pet back inside the leash. Running out
 * of health leads to Die and OnStartDie, while OnDie waits for a separate DeathEnd call.
 */
#include "game/pets/Pet.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/aliens/Alien.h"
#include "game/infrastructure/Constants.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/MyVibration.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/infrastructure/WowExtensions.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "game/player/characters/Health.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/PetEffects.h"
#include "game/pets/PetMouth.h"
#include "game/pets/behaviours/PetStateMachine.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/config/PetSettingsConfig.h"

namespace Gameplay::Characters {

namespace {

using Engine::Vector3;
using ParticleType = Infrastructure::Enums::ParticleType;

constexpr float kReadyWhileStanding = 0.1f;   // seconds after an attack
constexpr float kReadyWhileMoving = 0.5f;
constexpr float kDestinationLerpRate = 8.0f;  // per second
constexpr float kBackwardsDrag = -0.1f;       // forward share of the velocity that shows the smoke
// The separation strength divides by (separation distance - 3 agent radii); wide agents or a small
// separation would make it infinite or turn the push into a pull.
constexpr float kMinSeparationSpan = 0.1f;

} // namespace

Pet::Pet() = default;
Pet::~Pet() = default;

// A null part leaves the current one in place, and Awake looks up only what is still unset. Health
// has to be given before Awake, which connects the listeners to the component it finds then.
void Pet::Setup(const Parts& parts) {
    if (parts.animator) _petAnimator = parts.animator;
    if (parts.ropePoint) _ropePoint = parts.ropePoint->GetSceneObject();
    if (parts.mouth) _petMouth = parts.mouth;
    if (parts.health) _health = parts.health;
    if (parts.effects) _petEffects = parts.effects;
}

void Pet::Awake() {
    _agent = GetComponent<Engine::NavMeshAgent>();
    // Kept apart from the agent's current speed, so InitSpeed multiplies the same base each time
    // and repeated calls do not compound.
    _agentDefaultSpeed = _agent ? _agent->GetSpeed() : 0.0f;
    if (!_health) _health = GetComponent<Health>();
    if (!_petAnimator) _petAnimator = GetComponent<PetAnimator>();
    if (!_petMouth) _petMouth = GetSceneObject().GetComponentInChildren<PetMouth>(true);
    if (!_petEffects) _petEffects = GetSceneObject().GetComponentInChildren<PetEffects>(true);
    if (_health) {
        Listen(_health->OnEmpty, this, &Pet::Die);
        Listen(_health->OnInit, this, &Pet::HealthInitialised);
        Listen(_health->OnChange, this, &Pet::HealthChanged);
    }
}

void Pet::OnDestroy() {
    _resistanceStart.Disconnect();
    _stateMachine.reset();
}

Engine::Transform& Pet::RopePoint() const { return _ropePoint ? _ropePoint->GetTransform() : GetTransform(); }

// The fallback is static because a reference is returned: it must outlive the call.
const PetSettingsConfig& Pet::Settings() const {
    static const PetSettingsConfig kFresh;
    return _settings ? *_settings : kFresh;
}

const PetStageData& Pet::StageData() const { return Settings().Stage(_currentStage); }

bool Pet::IsDead() const { return _health && _health->IsEmpty(); }

float Pet::MaxHealth() const { return Settings().GetHealth(State->Level, _currentStage); }

float Pet::DamagePerSecond() const {
    const IPetOwner* owner = Owner();
    return Settings().GetDamage(State->Level, _currentStage) * (owner ? owner->CaptureSpeed() : 1.0f);
}

float Pet::Now() const { return static_cast<float>(GetWorld().GetTime().time); }

float Pet::TimeFromLastAttack() const { return Now() - LastEndAttackTime; }

// With 0.2 s gone since the last attack, a pet whose owner stands still is ready (more than 0.1),
// but one whose owner moves is not (0.5 is needed).
bool Pet::IsReadyAttackAgain() const {
    const IPetOwner* owner = Owner();
    const bool ownerMoves = owner && owner->IsMoving();
    return TimeFromLastAttack() > (ownerMoves ? kReadyWhileMoving : kReadyWhileStanding);
}

// The owner and the state are set first because the speed reads the owner's multiplier and the
// maximum health reads the state's level. A null state keeps the current one.
void Pet::Init(IPetOwner& owner, std::shared_ptr<PetState> state) {
    _owner = PetOwnerHandle(owner);
    if (state) State = std::move(state);
    InitSpeed();
    InitHealth();
    if (!_agent || !_petAnimator) {
        Engine::Log::Error("[Pet] " + GetName() + " needs a navigation agent and a pet animator on its object.");
        return;
    }
    // Plain assignment would build the new machine while the old one still exists; the reset ends
    // the old one first.
    _stateMachine.reset();
    _stateMachine = std::make_unique<PetStateMachine>(*this, owner, *_agent, *_petAnimator, Settings(), _spawnPoint);
    // Smoothed steering starts from where the pet stands, not from a point left over from earlier
    // use.
    _currentDestination = GetTransform().GetPosition();
}

void Pet::InitSpeed() {
    const IPetOwner* owner = Owner();
    if (owner && _agent) _agent->SetSpeed(_agentDefaultSpeed * owner->MoveSpeed());
}

void Pet::InitHealth() {
    _dying = false;
    if (_health) _health->Init(MaxHealth(), 0.0f, 0.0f);
}

// Listeners hear of the level before health is set up again for the maximum that goes with it. The
// level itself must already be changed by the caller.
void Pet::AddLevelCallback() {
    OnLevelUpdated.Raise(*this, State->Level);
    InitHealth();
}

void Pet::Update() {
    if (_stateMachine && Owner()) _stateMachine->Tick();
}

void Pet::LateUpdate() { ApplyLeashLimit(); }

void Pet::ApplyLeashLimit() {
    const IPetOwner* owner = Owner();
    Engine::NavMeshAgent* agent = _agent.Get();
    if (!owner || !agent || IsDead() || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    const Vector3 position = GetTransform().GetPosition();
    const Vector3 ownerPosition = owner->OwnerPosition();
    if (Engine::Distance(position, ownerPosition) <= owner->RopeMaxLength() * kLeashLimit) return;
    // Move takes an offset, not a position: a pet 6 units from the owner with a limit of 5 is
    // moved 1 unit straight towards the owner.
    agent->Move(ConstrainDestination(position) - position);
}

// ---- the fight

void Pet::SetTarget(const Engine::Ref<Alien>& alien) {
    // Has to run while the old target is still held, or this pet would stay among that alien's
    // damage dealers.
    EndAttackTarget();
    _targetAlien = alien;
    _currentAlienIsHit = false;
    _carriesTarget = false;
}

void Pet::StartAttackTarget() {
    Alien* alien = TargetAlien();
    if (alien && alien->IsAlive()) alien->AddDamageDealer(*this);
}

void Pet::AttackTarget() {
    Alien* alien = TargetAlien();
    if (!alien || !alien->IsAlive()) return;
    // The effect and the sound play once per target, on the first bite; a new target clears the
    // flag.
    if (!_currentAlienIsHit) {
        const Engine::Transform& mouth = _petMouth ? _petMouth->GetTransform() : GetTransform();
        Providers::ParticleProvider::Play(ParticleType::AlienHit, mouth.GetPosition());
        Infrastructure::GameSounds::Play(Infrastructure::SoundCue::PetBite);
        _currentAlienIsHit = true;
    }
    // Damage is scaled by frame time: 10 per second over a 0.02 s frame takes 0.2.
    alien->TakeDamage(DamagePerSecond() * GetWorld().GetTime().deltaTime, this);
}

void Pet::EndAttackTarget() {
    if (Alien* alien = TargetAlien()) alien->RemoveDamageDealer(*this);
}

// Forgets the target without handing it to the owner, carried or not; ReleaseAlienTarget is the
// one that delivers.
void Pet::ClearTarget() {
    EndAttackTarget();
    _targetAlien.Reset();
    _currentAlienIsHit = false;
    _carriesTarget = false;
}

bool Pet::GrabAlienTarget() {
    Alien* alien = TargetAlien();
    Engine::Rigidbody* body = nullptr;
    // The mouth is checked before TryGrab, so no alien is grabbed by a pet that has nowhere to
    // hold it.
    if (!alien || !_petMouth || !alien->TryGrab(body) || !body) return false;
    _petMouth->Grab(body->GetTransform());
    _carriesTarget = true;
    Infrastructure::MyVibration::Haptic(Infrastructure::MyHapticTypes::LightImpact);
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::AlienCaught);
    return true;
}

void Pet::ReleaseAlienTarget() {
    Alien* alien = TargetAlien();
    IPetOwner* owner = Owner();
    // Only the carrier: a body handed over from another pet's mouth would leave its parts in that mouth.
    if (alien && owner && _carriesTarget) owner->GetAlienAsResource(*alien);
    _targetAlien.Reset();
    _currentAlienIsHit = false;
    _carriesTarget = false;
}

// ---- damage, healing, death

void Pet::TakeDamage(float value) {
    if (IsDead() || !_health) return;
    _health->Decrease(value);
    Providers::ParticleProvider::Play(ParticleType::PetHit, GetTransform().GetPosition() + _hitEffectOffset);
}

// `value` is health per second. Calling again during healing switches to the new rate and keeps
// the effect already attached.
void Pet::StartHeal(float value) {
    if (!_health || _health->IsFull() || IsDead()) {
        ReleaseHealEffect();
        return;
    }
    if (!_healEffect) {
        if (auto* effect = Providers::ParticleProvider::Play(ParticleType::PetHeal, GetTransform().GetPosition())) {
            effect->SetParent(&GetTransform());
            effect->StopRelease();
            effect->Play();
            _healEffect = effect;
        }
    }
    // Two routines at once would add up their healing.
    StopRoutine(_healing);
    _healing = StartRoutine(Healing(value));
}

Engine::Routine Pet::Healing(float value) {
    while (_health && !_health->IsFull() && !IsDead()) {
        GetHeal(value * GetWorld().GetTime().deltaTime);
        co_await Engine::NextFrame();
    }
    EndHeal();
}

void Pet::GetHeal(float value) {
    if (!IsDead() && _health) _health->Increase(value);
}

void Pet::EndHeal() {
    StopRoutine(_healing);
    ReleaseHealEffect();
}

void Pet::ReleaseHealEffect() {
    Common::ObjectPool::PooledParticle* effect = _healEffect.Get();
    // Cleared before the release, so a second EndHeal finds no effect and does not release it
    // twice.
    _healEffect.Reset();
    if (!effect) return;
    // Lingering where it is, not on the pet: a pet removed meanwhile would take the pooled effect with it.
    effect->SetParent(nullptr);
    effect->ReleaseAfter(_healOffDelay);
}

// Runs once per life: the flag stays set until InitHealth clears it.
void Pet::Die() {
    if (_dying) return;
    _dying = true;
    EndHeal();
    // A body in the mouth would be removed with the pet: it goes to the owner from where it falls.
    if (CarriesTarget()) ReleaseAlienTarget();
    // Raised last, so listeners see a pet that has stopped healing and no longer carries anything.
    OnStartDie.Raise(*this);
}

void Pet::DeathEnd() { OnDie.Raise(*this); }

// ---- straining at the leash

void Pet::StartResistance() {
    // Straining does not count yet: _canResist waits for the animator's event, and until then no
    // smoke is shown.
    PetAnimator* animator = _petAnimator.Get();
    if (!animator) return;
    _resistanceStart = animator->OnStartResistanceMove.Connect(this, &Pet::StartCanResist);
}

void Pet::StartCanResist() {
    // One event is enough, so the connection is dropped after the first.
    _resistanceStart.Disconnect();
    _canResist = true;
}

void Pet::EndResistance() {
    // Covers straining that ends before the animator's event, which would otherwise set _canResist
    // afterwards.
    _resistanceStart.Disconnect();
    if (_petEffects) _petEffects->SetSmokeActive(false);
    _canResist = false;
}

// ---- steering

void Pet::SetDestination(Vector3 point) {
    // The smoothed point jumps too, so a following SetLerpDestination goes on from here.
    _currentDestination = point;
    if (_agent) _agent->SetDestination(point);
}

void Pet::SetLerpDestination(Vector3 point, bool withoutCheckMin) {
    // Covers a share of the remaining gap each frame: 0.02 s * 8 = 0.16 of it. From 0.125 s up the
    // share is clamped to 1 and the point is reached without overshooting.
    const float t = Engine::Clamp01(GetWorld().GetTime().deltaTime * kDestinationLerpRate);
    _currentDestination += (point - _currentDestination) * t;
    if (!_agent) return;
    // The smoothed point has already advanced, but the agent keeps its former destination while
    // the new one lies within its stopping distance.
    if (!withoutCheckMin &&
        Engine::Distance(GetTransform().GetPosition(), _currentDestination) <= _agent->GetStoppingDistance()) {
        return;
    }
    _agent->SetDestination(_currentDestination);
}

Vector3 Pet::GetSeparation(std::span<const PetInfoPtr> targets, float maxSepDistMult) const {
    Vector3 result(0.0f);
    const IPetOwner* owner = Owner();
    if (!owner) return result;
    const PetOwnerConfig& config = owner->OwnerConfig();
    const float counted = config.MaxSepDist() - config.MinusSepDistByCount() * static_cast<float>(owner->PetsCount());
    // The more pets, the closer they may stand: a maximum of 3 less 0.2 for each of 5 pets gives
    // 2. The floor of 1 applies before the multiplier, so a multiplier below 1 can still go under
    // it.
    const float separation = Engine::Clamp(counted, 1.0f, config.MaxSepDist()) * maxSepDistMult;
    const float radius = _agent ? _agent->GetRadius() : 0.0f;
    const float span = std::max(separation - 3.0f * radius, kMinSeparationSpan);
    const Vector3 position = GetTransform().GetPosition();
    for (const PetInfoPtr& info : targets) {
        const Pet* other = info ? info->GetPet() : nullptr;
        if (!other || other == this) continue;
        const Vector3 otherPosition = other->GetTransform().GetPosition();
        const float distance = Engine::Distance(position, otherPosition);
        if (distance >= separation) continue;
        const Vector3 direction = Engine::Normalized(Extensions::WowExtensions::XZOnly(position - otherPosition));
        // The push grows linearly as pets close in and adds up over neighbours. With separation 2,
        // radius 0.25 and acceleration 5 the span is 1.25, so a pet at distance 1 adds (2 - 1) * 5
        // / 1.25 = 4, and one at 0.75, three radii, adds the full 5.
        result += direction * ((separation - distance) * config.SepMaxAcceleration() / span);
    }
    return result;
}

void Pet::CalculateAnimatorSpeed(bool aggressive) {
    if (!_agent) return;
    const Vector3 velocity = _agent->GetVelocity();
    const float speed = Engine::Magnitude(velocity);
    // Dividing by a speed near zero would give meaningless direction shares, so a standing pet
    // gets 0 for both.
    if (speed > Infrastructure::Constants::Epsilon) {
        const Vector3 local = GetTransform().InverseTransformDirection(velocity);
        _xVelocity = local.x / speed;
        _zVelocity = local.z / speed;
        // A pet dragged at speed 2 with a local z of -0.5 has a share of -0.25, below the
        // threshold, so the smoke shows.
        if (aggressive && _canResist && _petEffects) _petEffects->SetSmokeActive(_zVelocity < kBackwardsDrag);
    } else {
        _xVelocity = 0.0f;
        _zVelocity = 0.0f;
    }
    const float topSpeed = _agent->GetSpeed();
    if (_petAnimator) _petAnimator->SetSpeed(topSpeed > 0.0f ? speed / topSpeed : 0.0f, _zVelocity, _xVelocity);
}

// Points within reach come back unchanged; others are pulled along the line to the owner. With the
// owner at the origin and a limit of 5, (6, 0, 8) becomes (3, 0, 4).
Vector3 Pet::ConstrainDestination(Vector3 point) const {
    const IPetOwner* owner = Owner();
    if (!owner) return point;
    const float limit = owner->RopeMaxLength() * kLeashLimit;
    const Vector3 ownerPosition = owner->OwnerPosition();
    if (Engine::Distance(ownerPosition, point) <= limit) return point;
    return ownerPosition + Engine::Normalized(point - ownerPosition) * limit;
}

} // namespace Gameplay::Characters
