/*
 * Holds the pet on the alien's side of its owner while the leash restrains it. Enter turns on the
 * resistance, the owner's max-length mark and the aggressive animation, and Exit undoes each of
 * them, so the two must stay paired. Tick turns the pet to the alien, pulls it to a hold point
 * when needed and tests last whether the chase can resume.
 */
#include "game/pets/behaviours/PetAggressiveResistanceBehavior.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/aliens/Alien.h"
#include "game/infrastructure/WowExtensions.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/config/PetStageData.h"

namespace Gameplay::Characters {

namespace {

constexpr float kFarOut = 1.1f;         // of the aggression distance: pulled back in beyond it
constexpr float kCloseIn = 0.9f;        // of the aggression distance: the pet reaches out to it from closer
constexpr float kHoldDistance = 0.65f;  // of the aggression distance: where a far-out pet is held

} // namespace

void PetAggressiveResistanceBehavior::Enter() {
    _pet.StartResistance();
    ChooseTarget();
    // Replaces the destination left from the chase with the pet's own position, so it stops where
    // it is.
    if (!OwnerMoves()) _pet.SetDestination(_pet.GetTransform().GetPosition());
    _owner.PetAtMaxLength(_pet, true);
    // Tick turns the pet towards the alien itself; an agent that also rotated it would compete for
    // the facing.
    _agent.SetUpdateRotation(false);
    _petAnimator.SetAggressive(true);
    // The behaviour object is reused, so the time from the previous entry has to be cleared.
    _resistanceDuration = 0.0f;
}

void PetAggressiveResistanceBehavior::Tick() {
    if (CheckTargets()) return;
    Alien* target = CurrentTarget();
    if (!target) {
        _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Follow);
        return;
    }
    Extensions::WowExtensions::HorizontalSoftLookAt(_pet.GetTransform(), target->GetTransform().GetPosition(), kTurnSpeed);
    _resistanceDuration += DeltaTime();
    const float distance = DistanceToOwner();
    const float aggression = AggressionDistance();
    // With an aggression distance of 10, pulling in starts at 11 and the chase resumes below 10.
    // After the first second, a pet between the two with a standing owner is neither pulled nor
    // released.
    if (distance >= aggression * kFarOut || OwnerMoves() ||
        (_resistanceDuration < kPullOutTime && distance < Stage().MinDistanceResistance())) {
        PullTowards(*target, distance);
    }
    _pet.CalculateAnimatorSpeed(true);
    // Comes last because the switch runs Exit and the next behaviour's Enter before it returns.
    if (distance < aggression && !OwnerMoves() && Fits(*target)) {
        _behaviorSwitcher.SwitchBehavior(PetBehaviorKind::Aggressive);
    }
}

void PetAggressiveResistanceBehavior::PullTowards(const Alien& target, float distanceToOwner) {
    const float aggression = AggressionDistance();
    const Engine::Vector3 ownerPosition = _owner.OwnerPosition();
    const Engine::Vector3 towardsTarget = Engine::Normalized(target.GetTransform().GetPosition() - ownerPosition);
    const Engine::Vector3 point =
        ownerPosition + towardsTarget * (aggression * kHoldDistance) + _pet.GetSeparation(_owner.Pets(), 1.0f);
    // Only the direction of the point is kept: separation from the other pets shifts the angle
    // around the owner, while the share below sets the radius.
    const Engine::Vector3 direction = Engine::Normalized(point - ownerPosition);
    // With an aggression distance of 10, a pet 8 from the owner is sent out to 9, and one at 9.5
    // is drawn in to 6.5.
    const float share = distanceToOwner < aggression * kCloseIn ? kCloseIn : kHoldDistance;
    _pet.SetLerpDestination(ownerPosition + direction * (aggression * share), true);
}

void PetAggressiveResistanceBehavior::Exit() {
    _pet.EndResistance();
    _agent.SetUpdateRotation(true);
    _owner.PetAtMaxLength(_pet, false);
    _petAnimator.SetAggressive(false);
}

} // namespace Gameplay::Characters
