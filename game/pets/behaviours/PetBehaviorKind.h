#pragma once
// The kinds of behaviour a pet's state machine holds, one instance of each: the movement kinds and
// the combat kinds (chasing, straining at the leash, the leap and bite, carrying the prey home).
#include <cstddef>

#include "game/infrastructure/EnumText.h"

namespace Gameplay::Characters {

enum class PetBehaviorKind : int {
    Appear = 0,
    Idle = 1,
    Follow = 2,
    Aggressive = 3,
    NewAttack = 4,
    AggressiveResistance = 5,
    Hunter = 6,
    Death = 7,
};

inline constexpr size_t kPetBehaviorKindCount = 8;

} // namespace Gameplay::Characters

template <>
struct Infrastructure::EnumTraits<Gameplay::Characters::PetBehaviorKind> {
    using enum Gameplay::Characters::PetBehaviorKind;
    static constexpr EnumMember<Gameplay::Characters::PetBehaviorKind> Members[] = {
        {Appear, "Appear"},       {Idle, "Idle"},     {Follow, "Follow"},
        {Aggressive, "Aggressive"}, {NewAttack, "NewAttack"}, {AggressiveResistance, "AggressiveResistance"},
        {Hunter, "Hunter"},       {Death, "Death"},
    };
};
