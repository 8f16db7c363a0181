#pragma once
// A collection record as the collection hands it out: pets are told apart by the record's identity, so
// two records with equal fields are two pets.
#include <memory>

#include "game/pets/PetInitData.h"

namespace Gameplay::Characters {

using PetRecord = std::shared_ptr<PetInitData>;

} // namespace Gameplay::Characters
