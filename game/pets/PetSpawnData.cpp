/*
 * Reads an authored pet from JSON: the keys are checked before any field is read, and the nested
 * state goes through PetState's own reader.
 */
#include "game/pets/PetSpawnData.h"

#include "game/pets/config/PetConfigReading.h"

void Engine::JsonField<Gameplay::Characters::PetSpawnData>::Read(const JsonReader& node,
                                                                 Gameplay::Characters::PetSpawnData& data) {
    using namespace Gameplay::Characters::PetConfigReading;
    RejectUnknown(node, {"petType", "petStage", "petState"});
    ReadEnum(node, "petType", data._petType);
    ReadEnum(node, "petStage", data._petStage);
    node.Read("petState", data._petState);
}
