/*
 * Fills an authored pet description from JSON; the nested petState goes through PetState's own
 * reader, so its level range and field check hold here too.
 */
#include "game/pets/PetSpawnData.h"

#include "game/infrastructure/AuthoredFields.h"

void Engine::JsonField<Gameplay::Characters::PetSpawnData>::Read(const JsonReader& node,
                                                                 Gameplay::Characters::PetSpawnData& data) {
    node.RejectUnknownFields({"petType", "petStage", "petState"});
    Infrastructure::ReadEnum(node, "petType", data._petType);
    Infrastructure::ReadEnum(node, "petStage", data._petStage);
    node.Read("petState", data._petState);
}
