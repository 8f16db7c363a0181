#pragma once
// The changing state of one owned pet: its level (0-based). A spawned pet and its collection record
// hold the same object, so a level-up in the collection is seen by the pet at once.
#include "engine/storage/JsonReader.h"

namespace Gameplay::Characters {

struct PetState {
    static constexpr int kMaxLevel = 10000;   // the most levels a pet's configuration may have

    int Level = 0;
};

} // namespace Gameplay::Characters

// {"level": 3}; the level is optional, from 0 to kMaxLevel.
template <>
struct Engine::JsonField<Gameplay::Characters::PetState> {
    static void Read(const JsonReader& node, Gameplay::Characters::PetState& state);
};
