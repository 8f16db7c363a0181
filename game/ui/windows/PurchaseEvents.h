#pragma once
// What the player bought through the windows, raised after each purchase has been paid and applied:
// the run's counters and the tutorial listen here instead of to each window.
#include "engine/core/Event.h"
#include "game/infrastructure/Enums.h"

namespace UI::Windows {

struct PurchaseEvents {
    static inline Engine::Event<Infrastructure::UpgradeType> OnUpgradeBought;
    static inline Engine::Event<> OnPetLevelUp;
    static inline Engine::Event<> OnPetEvolved;
    static inline Engine::Event<> OnTeamCellBought;
    // A collection pet moved into the team, into a free cell or in place of a team pet.
    static inline Engine::Event<> OnPetToTeam;
};

} // namespace UI::Windows
