/*
 * Walks an alien to a random point of its area, then hands over to idling, which leads back here.
 * A pet entering the far zone can break the walk off for an attack.
 */
#include "game/aliens/behaviors/AlienWalkBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/aliens/Alien.h"
#include "game/aliens/behaviors/AlienAttackBehavior.h"
#include "game/aliens/behaviors/AlienIdleBehavior.h"

namespace Gameplay::Characters {

void AlienWalkBehavior::Enter() {
    SetAgentSpeed(_settings->Character().WalkSpeed());
    GoToNewPoint();
}

void AlienWalkBehavior::GoToNewPoint() {
    IAlienArea* area = _alien.Area();
    // Without an area no new destination is set.
    if (!area) return;
    _targetPoint = area->GetRandomPoint(false);
    SetDestination(_targetPoint);
}

void AlienWalkBehavior::Tick() {
    if (CheckDeath() || CheckGetDamage()) return;
    if (IsArrived()) _behaviorSwitcher.SwitchBehavior<AlienIdleBehavior>();
}

void AlienWalkBehavior::FarZoneEnter(Engine::Collider& other) {
    IAlienOpponent* pet = other.GetSceneObject().GetComponentInParent<IAlienOpponent>(true);
    if (!pet) return;
    // The target is set before the switch because the attack behaviour reads it from the alien.
    _alien.SetTargetPet(pet);
    // A coward has no attack: the switch is ignored and the pet is only remembered.
    _behaviorSwitcher.SwitchBehavior<AlienAttackBehavior>();
}

} // namespace Gameplay::Characters
