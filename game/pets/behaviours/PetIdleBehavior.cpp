/*
 * Keeps the agent stopped while each Tick looks for a reason to leave in a fixed order: a leap,
 * then a chase, then following the owner. Exit takes back the stop and the long idle.
 */
#include "game/pets/behaviours/PetIdleBehavior.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/behaviours/PetTargets.h"

namespace Gameplay::Characters {

void PetIdleBehavior::Enter() {
    _agent.SetStopped(true);
    _petAnimator.SetSpeed(0.0f, 0.0f, 0.0f);
    _petAnimator.SetLongIdle(true);
}

void PetIdleBehavior::Tick() {
    // As Follow: only an attack target with room for another biter.
    if (Ready() && HasUnoccupiedAttackTarget() && _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::NewAttack)) return;
    // Ready() is not asked here, so a pet that may not leap yet can still give chase.
    if (PetTargets::AnyAlive(_owner.AggressionTargets()) && _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Aggressive)) {
        return;
    }
    if (DistanceToOwner() > Rope() || OwnerMoves()) _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Follow);
}

void PetIdleBehavior::Exit() {
    _agent.SetStopped(false);
    _petAnimator.SetLongIdle(false);
}

} // namespace Gameplay::Characters
