#pragma once
// The moments of play that have a sound. Their names are the keys of assets/config/sounds.json.
#include <cstdint>

#include "game/infrastructure/EnumText.h"

namespace Infrastructure {

enum class SoundCue : int32_t {
    PetBite,          // a pet's teeth meet an alien
    AlienCaught,      // a pet carries a beaten alien off
    BackpackFill,     // a caught alien lands in the backpack
    BackpackEmpty,    // the backpack empties at home
    CoinIn,           // coins counted into the balance
    CageBurst,        // a cage breaks open and frees its pet
    Purchase,         // something bought: an upgrade, a level-up, a team cell, a paid-off area
    GateOpen,         // a level gate opens in play
    ButtonPress,      // any interface button
    BossReturn,       // the boss comes back to its pen
    BossBeaten,       // the boss's pen is empty
};

template <>
struct EnumTraits<SoundCue> {
    using enum SoundCue;
    static constexpr EnumMember<SoundCue> Members[] = {
        {PetBite, "PetBite"},           {AlienCaught, "AlienCaught"}, {BackpackFill, "BackpackFill"},
        {BackpackEmpty, "BackpackEmpty"}, {CoinIn, "CoinIn"},         {CageBurst, "CageBurst"},
        {Purchase, "Purchase"},         {GateOpen, "GateOpen"},       {ButtonPress, "ButtonPress"},
        {BossReturn, "BossReturn"},     {BossBeaten, "BossBeaten"},
    };
};

} // namespace Infrastructure
