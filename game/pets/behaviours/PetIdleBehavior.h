#pragma once
// The pet rests beside its standing owner: the agent stops and a long idle plays, until aliens come
// near or the owner walks off or leaves the leash's reach.
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class PetIdleBehavior final : public BasePetBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::Idle;

    using BasePetBehavior::BasePetBehavior;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

} // namespace Gameplay::Characters
