/*
 * Steers the pet at the alien picked through the targeting base and decides each frame whether the
 * chase may go on. Tick checks the attack targets first, then a missing alien, then the limits of
 * the chase; only a pet that passes them all is moved and has its speed sent to the animator.
 */
#include "game/pets/behaviours/PetAggressiveBehavior.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/aliens/Alien.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/PetAnimator.h"

namespace Gameplay::Characters {

void PetAggressiveBehavior::Enter() { ChooseTarget(); }

void PetAggressiveBehavior::Tick() {
    if (CheckTargets()) return;
    Alien* target = CurrentTarget();
    if (!target) {
        _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Follow);
        return;
    }
    const Engine::Vector3 position = _pet.GetTransform().GetPosition();
    const Engine::Vector3 targetPosition = target->GetTransform().GetPosition();
    const bool ownerNearer =
        Engine::Distance(position, targetPosition) > Engine::Distance(_owner.OwnerPosition(), targetPosition);
    // With an aggression distance of 5, a pet 6 from its standing owner and 4 from a fitting alien
    // gives up if the owner is 5 from the alien, but runs on if the owner is 3 from it.
    if (!Fits(*target) || OwnerMoves() || (DistanceToOwner() > AggressionDistance() && !ownerNearer)) {
        _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::AggressiveResistance);
        return;
    }
    _pet.SetLerpDestination(targetPosition + _pet.GetSeparation(_owner.Pets(), 1.0f), true);
    const float topSpeed = _agent.GetSpeed();
    // Velocity 2 at top speed 4 gives 0.5; a top speed of zero gives 0 instead of a division by
    // zero.
    _petAnimator.SetSpeed(topSpeed > 0.0f ? Engine::Magnitude(_agent.GetVelocity()) / topSpeed : 0.0f, 0.0f, 0.0f);
}

} // namespace Gameplay::Characters
