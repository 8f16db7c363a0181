/*
 * Picks and keeps one alien for the chase, held as a handle that goes empty when the alien returns
 * to its pool. A leap is tried before the chase is judged, and an empty handle leads to a new
 * choice.
 */
#include "game/pets/behaviours/PetTargetingBehavior.h"

#include "game/aliens/Alien.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviours/PetTargets.h"
#include "game/pets/config/PetStageData.h"

namespace Gameplay::Characters {

void PetTargetingBehavior::ChooseTarget() {
    const Engine::Vector3 from = _pet.GetTransform().GetPosition();
    _target = PetTargets::Nearest(_owner.AggressionTargets(), from);
    if (!_target) _target = PetTargets::Nearest(_owner.AttackTargets(), from);
}

bool PetTargetingBehavior::CheckTargets() {
    if (Ready() && HasUnoccupiedAttackTarget() && _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::NewAttack)) {
        return true;
    }
    // With living aliens A and B listed, a pet going for A or for none stays; one whose alien
    // still exists but is unlisted goes on to Follow.
    const std::vector<Engine::Ref<Alien>>& aggression = _owner.AggressionTargets();
    // A target gone back to its pool counts as none: the Tick chooses again.
    if (PetTargets::AnyAlive(aggression) && (!_target || PetTargets::Contains(aggression, _target))) return false;
    return _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Follow);
}

Alien* PetTargetingBehavior::CurrentTarget() {
    if (!_target) ChooseTarget();
    return _target.Get();
}

bool PetTargetingBehavior::Fits(const Alien& alien) const { return _owner.IsBackpackAvailable(alien.Weight()); }

// A rope of 10 and a multiplier of 1.5 give 15.
float PetTargetingBehavior::AggressionDistance() const { return Rope() * Stage().AggressionDistanceMultiplier(); }

} // namespace Gameplay::Characters
