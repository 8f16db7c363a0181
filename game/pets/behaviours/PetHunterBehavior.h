#pragma once
// Home with the prey: the first pet to grab the dead alien carries its body in its mouth; every pet
// that was biting it runs back to the owner. Within GivePreyDistance of the owner the pet stops, the
// carrier hands the body over (the owner makes it a backpack load, once per alien) and the pet
// follows its owner again.
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class PetHunterBehavior final : public BasePetBehavior {
public:
    static constexpr PetBehaviorKind Kind = PetBehaviorKind::Hunter;

    using BasePetBehavior::BasePetBehavior;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

} // namespace Gameplay::Characters
