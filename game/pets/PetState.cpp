/*
 * Reads a pet's level from JSON, checking field names first so a misspelt "level" is refused, not
 * left at 0.
 */
#include "game/pets/PetState.h"

#include "game/infrastructure/AuthoredFields.h"

void Engine::JsonField<Gameplay::Characters::PetState>::Read(const JsonReader& node, Gameplay::Characters::PetState& state) {
    node.RejectUnknownFields({"level"});
    node.Read("level", state.Level, {0, Gameplay::Characters::PetState::kMaxLevel});
}
