#pragma once
// The collection's record of one owned pet: breed, stage and state. It owns its state: building it
// from another state copies the level into a new PetState, so two records never share one.
#include <memory>

#include "game/infrastructure/Enums.h"
#include "game/pets/PetState.h"

namespace Gameplay::Characters {

class PetInitData {
public:
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    PetInitData() = default;
    // A null state gives level 0.
    PetInitData(PetType type, PetStage stage, const PetState* state);
    PetInitData(PetType type, PetStage stage, const std::shared_ptr<PetState>& state)
        : PetInitData(type, stage, state.get()) {}

    PetType Type = PetType::GermanShepherd;
    PetStage Stage = PetStage::Small;
    // Never null; the spawner hands this very object to the pet it makes.
    std::shared_ptr<PetState> State = std::make_shared<PetState>();

    void ChangeStage(PetStage stage) { Stage = stage; }
};

} // namespace Gameplay::Characters
