/*
 * Answers the questions behaviours share by asking the pet or owner afresh on each call, so a
 * result can change within one Tick.
 */
#include "game/pets/behaviours/BasePetBehavior.h"

#include "engine/core/World.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"

namespace Gameplay::Characters {

// The context itself may be a temporary, but the objects it refers to must outlive the behaviour.
BasePetBehavior::BasePetBehavior(const PetBehaviorContext& context)
    : _pet(context.pet),
      _behaviorSwitcher(context.switcher),
      _owner(context.owner),
      _agent(context.agent),
      _petAnimator(context.animator),
      _settings(context.settings) {}

bool BasePetBehavior::OwnerMoves() const { return _owner.IsMoving(); }

float BasePetBehavior::Rope() const { return _owner.RopeMaxLength(); }

bool BasePetBehavior::Ready() const { return _pet.IsReadyAttackAgain(); }

const PetStageData& BasePetBehavior::Stage() const { return _pet.StageData(); }

float BasePetBehavior::DistanceToOwner() const {
    return Engine::Distance(_pet.GetTransform().GetPosition(), _owner.OwnerPosition());
}

float BasePetBehavior::DeltaTime() const { return _pet.GetWorld().GetTime().deltaTime; }

const std::vector<Engine::Ref<Alien>>& BasePetBehavior::UnoccupiedAttackTargets() {
    _owner.NoOccupiedAttackTargets(_unoccupied);
    // This is the member buffer itself: another call, even through HasUnoccupiedAttackTarget,
    // refills it, so don't call either while looping over the list.
    return _unoccupied;
}

bool BasePetBehavior::HasUnoccupiedAttackTarget() { return !UnoccupiedAttackTargets().empty(); }

} // namespace Gameplay::Characters
