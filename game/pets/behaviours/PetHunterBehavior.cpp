/*
 * Runs the pet to its owner and ends the carrying there: the grab in Enter is matched by the
 * release in Tick.
 */
#include "game/pets/behaviours/PetHunterBehavior.h"

#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/config/PetStageData.h"

namespace Gameplay::Characters {

void PetHunterBehavior::Enter() { _pet.GrabAlienTarget(); }

void PetHunterBehavior::Tick() {
    _pet.SetLerpDestination(_owner.OwnerPosition(), true);
    if (DistanceToOwner() < Stage().GivePreyDistance()) {
        _pet.SetDestination(_pet.GetTransform().GetPosition());
        _pet.ReleaseAlienTarget();
        _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Follow);
        // The switch has already run this Exit and Follow's Enter, so nothing more of the hunt may
        // run in this Tick.
        return;
    }
    _pet.CalculateAnimatorSpeed(false);
}

void PetHunterBehavior::Exit() {
    _petAnimator.SetAggressive(false);
    _petAnimator.SetAttack(false);
}

} // namespace Gameplay::Characters
