#pragma once
// The player's long-term progress, independent of the level being played: the bought level of each upgrade,
// the pet owner's level and experience, and the number of unlocked team cells. No cache: every property reads
// and writes the store, and every write asks for a flush (the frame loop commits it off the frame). A stored
// value no run writes (a negative level, fewer cells than at the start) reads clamped, with a log line.
#include "engine/core/Event.h"
#include "game/infrastructure/Enums.h"

#include <optional>
#include <string_view>

namespace Infrastructure {

class PlayerSavedData {
public:
    static constexpr int DefaultCellCount = 3;

    static inline Engine::Event<UpgradeType> OnUpgradeLevelChanged;   // after the new level is stored
    static inline Engine::Event<int> OnLevelChanged;                  // the new PetOwnerLevel
    static inline Engine::Event<float> OnExperienceChanged;           // the new PetOwnerExperience

    // 0 when absent, and for a value outside the enumeration.
    static int GetUpgradeLevel(UpgradeType type);
    // Writes, asks for a flush, then raises OnUpgradeLevelChanged (also when the level is unchanged); a value
    // outside the enumeration does nothing.
    static void SetUpgradeLevel(UpgradeType type, int value);
    static std::optional<std::string_view> UpgradeKey(UpgradeType type);

    static int UnblockedPetCellCount();   // DefaultCellCount when absent
    static void SetUnblockedPetCellCount(int value);   // asks for a flush; no event

    static int PetOwnerLevel();
    // A stored level past the owner's level table (`highest`) is brought back to it, with a log line.
    static void ClampPetOwnerLevel(int highest);
    static void SetPetOwnerLevel(int value);   // asks for a flush, then raises OnLevelChanged
    static float PetOwnerExperience();          // experience inside the current owner level
    static void SetPetOwnerExperience(float value);   // asks for a flush, then raises OnExperienceChanged
};

} // namespace Infrastructure
