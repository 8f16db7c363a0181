/*
 * Builds the record from two raw pointers, held from then on as Refs.
 */
#include "game/pets/PetInfo.h"

#include "game/pets/Pet.h"
#include "game/pets/spawn/RopeLeash.h"

namespace Gameplay::Characters {

PetInfo::PetInfo(Pet* pet, RopeLeash* ropeLeash) : _pet(pet), _ropeLeash(ropeLeash) {}

} // namespace Gameplay::Characters
