/*
 * Builds a record around a newly allocated PetState: a source at level 3 gives 3, a null one gives
 * 0.
 */
#include "game/pets/PetInitData.h"

namespace Gameplay::Characters {

PetInitData::PetInitData(PetType type, PetStage stage, const PetState* state)
    : Type(type), Stage(stage), State(std::make_shared<PetState>(PetState{state ? state->Level : 0})) {}

} // namespace Gameplay::Characters
