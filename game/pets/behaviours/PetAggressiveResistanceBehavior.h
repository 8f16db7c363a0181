#pragma once
// The pet stays near its owner and pulls at the leash towards an alien: the leash goes stiff, the pet
// faces the alien and keeps 0.9 (close in) or 0.65 (far out) of the aggression distance from the
// owner on the alien's side; with the owner walking it is dragged along, legs braced, and shows the
// braking smoke once its resistance clip has started. Back near a standing owner, with the alien
// fitting the backpack, it chases again (Aggressive).
#include "game/pets/behaviours/PetTargetingBehavior.h"

namespace Gameplay::Characters {

class PetAggressiveResistanceBehavior final : public PetTargetingBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::AggressiveResistance;
    static constexpr float kTurnSpeed = 10.0f;
    // While the pet has strained less than this long (seconds) it is pulled out even from close in.
    static constexpr float kPullOutTime = 1.0f;

    using PetTargetingBehavior::PetTargetingBehavior;

    void Enter() override;
    void Tick() override;
    void Exit() override;

    float ResistanceDuration() const { return _resistanceDuration; }   // seconds in this behaviour

private:
    void PullTowards(const Alien& target, float distanceToOwner);

    float _resistanceDuration = 0.0f;
};

} // namespace Gameplay::Characters
