/*
 * Steps the concrete alien behaviours share: two tests that may hand the alien to its death, panic
 * or attack state, and small wrappers round its navigation agent. The wrappers test for a missing
 * agent first, so a behaviour can give movement orders without checking for one itself.
 */
#include "game/aliens/behaviors/BaseAlienBehavior.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/aliens/Alien.h"
#include "game/aliens/AlienAnimator.h"
#include "game/aliens/behaviors/AlienAttackBehavior.h"
#include "game/aliens/behaviors/AlienDeathBehavior.h"
#include "game/aliens/behaviors/AlienPanicBehavior.h"

namespace Gameplay::Characters {

BaseAlienBehavior::BaseAlienBehavior(Alien& alien, IAlienBehaviorSwitcher& behaviorSwitcher, Engine::NavMeshAgent* agent,
                                     AlienAnimator* alienAnimator, std::shared_ptr<const AlienConfig> settings)
    : _alien(alien),
      _behaviorSwitcher(behaviorSwitcher),
      _agent(agent),
      _alienAnimator(alienAnimator),
      _settings(std::move(settings)) {}

bool BaseAlienBehavior::CheckDeath() {
    if (_alien.IsAlive()) return false;
    _behaviorSwitcher.SwitchBehavior<AlienDeathBehavior>();
    return true;
}

bool BaseAlienBehavior::CheckGetDamage() {
    if (!_alien.IsInjured()) return false;
    // A coward flees at once, pet or no pet; only the other types need a living target.
    if (_alien.AlienType() == AlienType::Coward) {
        _behaviorSwitcher.SwitchBehavior<AlienPanicBehavior>();
        return true;
    }
    // With no pet left to hit, an injured aggressor would swing at the air until it healed.
    const IAlienOpponent* target = _alien.TargetPet();
    if (!target || target->IsDead()) return false;
    _behaviorSwitcher.SwitchBehavior<AlienAttackBehavior>();
    return true;
}

bool BaseAlienBehavior::IsArrived() const {
    // With no agent the alien counts as arrived, so a behaviour waiting on this cannot wait for
    // ever.
    return !_agent || _agent->GetRemainingDistance() <= kArrivedDistance;
}

bool BaseAlienBehavior::SetDestination(Engine::Vector3 point) {
    if (!_agent || !_agent->IsActiveAndEnabled() || !_agent->IsOnNavMesh()) return false;
    return _agent->SetDestination(point);
}

void BaseAlienBehavior::StopWhereItStands() {
    // The agent's own position replaces its old goal, though only while it is enabled and on the
    // mesh.
    if (_agent) SetDestination(_agent->GetTransform().GetPosition());
}

void BaseAlienBehavior::SetAgentSpeed(float speed) {
    if (_agent) _agent->SetSpeed(speed);
}

float BaseAlienBehavior::FrameTime() const { return _alien.GetWorld().GetTime().deltaTime; }

} // namespace Gameplay::Characters
