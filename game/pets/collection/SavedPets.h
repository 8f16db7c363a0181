#pragma once
// The stored form of the collection and team under "PlayerSavedPets": plain values written in this field
// order, {"TeamPets":[{"PetType":0,"PetStage":0,"PetState":{"Level":2}}],"CollectionPets":[]}.
#include <vector>

#include "game/infrastructure/Enums.h"
#include "game/pets/PetState.h"

namespace Gameplay::Characters {

struct PetSavedData {
    Infrastructure::PetType PetType = Infrastructure::PetType::GermanShepherd;
    Infrastructure::PetStage PetStage = Infrastructure::PetStage::Small;
    Characters::PetState PetState;
};

struct SavedPets {
    std::vector<PetSavedData> TeamPets;         // in team order
    std::vector<PetSavedData> CollectionPets;   // in collection order

    bool IsEmpty() const { return TeamPets.empty() && CollectionPets.empty(); }
};

} // namespace Gameplay::Characters
