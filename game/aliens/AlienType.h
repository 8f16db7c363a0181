#pragma once
// How an alien answers a bite: a coward flees, an aggressor stands and strikes back at the pet.
// Authored by member name ("Coward") or by its stored number.
#include <cstdint>

#include "game/infrastructure/EnumText.h"

namespace Gameplay::Characters {

enum class AlienType : std::int32_t { Coward = 0, Aggressor = 1 };

} // namespace Gameplay::Characters

template <>
struct Infrastructure::EnumTraits<Gameplay::Characters::AlienType> {
    using enum Gameplay::Characters::AlienType;
    static constexpr EnumMember<Gameplay::Characters::AlienType> Members[] = {{Coward, "Coward"},
                                                                              {Aggressor, "Aggressor"}};
};
