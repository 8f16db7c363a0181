#pragma once
// The pet runs at an alien near its standing owner: it chases the chosen alien while that fits the
// backpack and the pet stays within the aggression distance of the owner (or the owner is nearer the
// alien than the pet is); past that, or once the owner walks, it strains at the leash instead
// (AggressiveResistance). It leaps as soon as an attack target has room and the pet is ready.
#include "game/pets/behaviours/PetTargetingBehavior.h"

namespace Gameplay::Characters {

class PetAggressiveBehavior final : public PetTargetingBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::Aggressive;

    using PetTargetingBehavior::PetTargetingBehavior;

    void Enter() override;
    void Tick() override;
    void Exit() override {}
};

} // namespace Gameplay::Characters
