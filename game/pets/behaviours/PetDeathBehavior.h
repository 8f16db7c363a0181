#pragma once
// The end of a pet: its agent stops, its model falls over, and it spins 10 degrees every frame while
// it shrinks to nothing over DeathProcessDuration; then the pet's OnDie is raised and its spawner
// removes it. The shrinking dies with the pet's object.
#include "engine/tween/Sequence.h"
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class PetDeathBehavior final : public BasePetBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::Death;
    static constexpr float kSpinDegreesPerFrame = 10.0f;

    using BasePetBehavior::BasePetBehavior;

    void Enter() override;
    void Tick() override;
    void Exit() override {}

private:
    Engine::Sequence _deathSequence;
};

} // namespace Gameplay::Characters
