/*
 * Reads the level from JSON after checking the keys, with 0 as the lowest value accepted.
 */
#include "game/pets/PetState.h"

#include "game/pets/config/PetConfigReading.h"

void Engine::JsonField<Gameplay::Characters::PetState>::Read(const JsonReader& node, Gameplay::Characters::PetState& state) {
    Gameplay::Characters::PetConfigReading::RejectUnknown(node, {"level"});
    Gameplay::Characters::PetConfigReading::ReadAtLeast(node, "level", state.Level, 0);
}
