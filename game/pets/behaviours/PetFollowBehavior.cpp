#include "game/pets/behaviours/PetFollowBehavior.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviours/PetTargets.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/config/PetSettingsConfig.h"

namespace Gameplay::Characters {

void PetFollowBehavior::Tick() {
    if (DistanceToOwner() > Rope() || OwnerMoves()) {
        if (CheckTargets()) return;
        const Engine::Vector3 forward = _owner.OwnerTransform().Forward();
        Engine::Vector3 destination =
            _owner.OwnerPosition() + _pet.GetSeparation(_owner.Pets(), Stage().MultiplierDistanceBetweenPets());
        if (_owner.PetsCount() > 1) {
            destination += forward * _owner.OwnerConfig().ForwardOffset();
        } else {
            destination -= forward * Stage().AdditionalDistanceToPlayerWhenSolo();
        }
        _pet.SetLerpDestination(destination, false);
    } else if (_agent.GetRemainingDistance() <= _agent.GetStoppingDistance()) {
        _currentTargetStayTime += DeltaTime();
        if (_currentTargetStayTime >= _settings.OwnerTargetStayTime() && _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Idle)) {
            return;
        }
    }
    _pet.CalculateAnimatorSpeed(false);
}

// Only an attack target with room for another biter: the leap would give up at once on a full one, and
// the pet would flicker between following and attacking every time it is ready.
bool PetFollowBehavior::CheckTargets() {
    if (Ready() && HasUnoccupiedAttackTarget() && _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::NewAttack)) {
        return true;
    }
    if (PetTargets::AnyAlive(_owner.AggressionTargets())) {
        const PetBehaviorKind kind = OwnerMoves() ? PetBehaviorKind::AggressiveResistance : PetBehaviorKind::Aggressive;
        if (_behaviorSwitcher.SwitchBehavior(kind)) return true;
    }
    return false;
}

} // namespace Gameplay::Characters
