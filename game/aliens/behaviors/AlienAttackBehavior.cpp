/*
 * Drives a strike cycle from flags and one timer. TakeHit starts the animation and waits;
 * StrikeImpact, called from outside Tick, deals the damage and starts the aftermath, which Tick
 * then advances through the delay and the cooldown to the next strike. Until an impact arrives the
 * cycle stands still.
 */
#include "game/aliens/behaviors/AlienAttackBehavior.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/aliens/Alien.h"
#include "game/aliens/AlienAnimator.h"
#include "game/aliens/behaviors/AlienIdleBehavior.h"
#include "game/aliens/behaviors/AlienWalkBehavior.h"
#include "game/infrastructure/WowExtensions.h"

namespace Gameplay::Characters {

void AlienAttackBehavior::Enter() {
    TakeHit();
    // Tick turns the alien toward its pet itself, so the agent must not steer the rotation as
    // well; Exit gives it back.
    if (_agent) _agent->SetUpdateRotation(false);
    StopWhereItStands();
}

void AlienAttackBehavior::TakeHit() {
    _hitProcess = true;
    _awaitingImpact = true;
    _aftermath = Aftermath::None;
    if (_alienAnimator) _alienAnimator->DoHit(Engine::Random::Range(0, kHitVariantCount));
}

void AlienAttackBehavior::StrikeImpact() {
    // HitComplete clears the flag, so a second impact from the same strike deals no damage.
    if (_awaitingImpact) HitComplete();
}

void AlienAttackBehavior::HitComplete() {
    _awaitingImpact = false;
    if (IAlienOpponent* pet = _alien.TargetPet()) pet->TakeDamage(_settings->Damage());
    _aftermath = Aftermath::AfterHit;
    _aftermathTimer = 0.0f;
}

// True means the behaviour has switched and Tick must return at once. With a HitCooldown of 2, the
// next strike starts about 2.75 seconds after the impact: 0.75 of delay, then 2 of cooldown.
bool AlienAttackBehavior::AdvanceAftermath() {
    if (_aftermath == Aftermath::None) return false;
    _aftermathTimer += FrameTime();
    if (_aftermath == Aftermath::AfterHit) {
        if (_aftermathTimer < kAfterHitDelay) return false;
        _hitProcess = false;
        if (CheckGetDamage()) return true;
        _aftermath = Aftermath::Cooldown;
        _aftermathTimer = 0.0f;
        return false;
    }
    if (_aftermathTimer < _settings->HitCooldown()) return false;
    _aftermath = Aftermath::None;
    if (CheckGetDamage()) return true;
    TakeHit();
    return false;
}

bool AlienAttackBehavior::CheckGetDamage() {
    if (_alien.IsInjured()) return false;
    _behaviorSwitcher.SwitchBehavior<AlienWalkBehavior>();
    return true;
}

void AlienAttackBehavior::Tick() {
    if (CheckDeath() || AdvanceAftermath()) return;
    // Healing to full does not cut off a strike under way; the walk waits until _hitProcess
    // clears.
    if (!_hitProcess && CheckGetDamage()) return;
    IAlienOpponent* pet = _alien.TargetPet();
    if (pet && !pet->IsDead()) {
        if (auto* petComponent = dynamic_cast<Engine::Component*>(pet)) {
            Extensions::WowExtensions::HorizontalSoftLookAt(_alien.GetTransform(), petComponent->GetTransform(),
                                                            kRotationSpeed);
        }
        return;
    }
    if (!_hitProcess) _behaviorSwitcher.SwitchBehavior<AlienIdleBehavior>();
}

void AlienAttackBehavior::Exit() {
    if (_agent) _agent->SetUpdateRotation(true);
    // An impact that arrives after the switch is then ignored.
    _awaitingImpact = false;
    _hitProcess = false;
    _aftermath = Aftermath::None;
}

} // namespace Gameplay::Characters
