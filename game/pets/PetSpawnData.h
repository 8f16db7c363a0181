#pragma once
// An authored pet description (the pet in a cage, a boss area's reward): breed, stage and starting
// state, read-only.
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/Enums.h"
#include "game/pets/PetState.h"

namespace Gameplay::Characters {

class PetSpawnData {
public:
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    PetSpawnData() = default;
    PetSpawnData(PetType type, PetStage stage, PetState state) : _petType(type), _petStage(stage), _petState(state) {}

    PetType Type() const { return _petType; }
    PetStage Stage() const { return _petStage; }
    const PetState& State() const { return _petState; }

private:
    friend struct Engine::JsonField<PetSpawnData>;

    PetType _petType = PetType::GermanShepherd;
    PetStage _petStage = PetStage::Small;
    PetState _petState;
};

} // namespace Gameplay::Characters

// {"petType": "Doberman", "petStage": "Default", "petState": {"level": 0}}; breed and stage by name or
// stored number, every field optional, unknown ones refused.
template <>
struct Engine::JsonField<Gameplay::Characters::PetSpawnData> {
    static void Read(const JsonReader& node, Gameplay::Characters::PetSpawnData& data);
};
