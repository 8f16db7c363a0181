#pragma once
// The player's long-term progress, independent of the level being played: the bought level of each upgrade,
// the pet owner's level and experience, and the number of unlocked team cells. No cache: every property reads
// and writes the store. Upgrade levels and cells flush at once; the owner's level and experience wait for the
// next flush of the store.
#include "engine/core/Event.h"
#include "game/infrastructure/Enums.h"

#include <optional>
#include <string_view>

namespace Infrastructure {

class PlayerSavedData {
public:
    static constexpr int DefaultCellCount = 3;

    static inline Engine::Event<UpgradeType> OnUpgradeLevelChanged;   // after the new level is on disk
    static inline Engine::Event<int> OnLevelChanged;                  // the new PetOwnerLevel
    static inline Engine::Event<float> OnExperienceChanged;           // the new PetOwnerExperience

    // 0 when absent, and for a value outside the enumeration.
    static int GetUpgradeLevel(UpgradeType type);
    // Writes, flushes, then raises OnUpgradeLevelChanged (also when the level is unchanged); a value outside
    // the enumeration does nothing.
    static void SetUpgradeLevel(UpgradeType type, int value);
    static std::optional<std::string_view> UpgradeKey(UpgradeType type);

    static int UnblockedPetCellCount();   // DefaultCellCount when absent
    static void SetUnblockedPetCellCount(int value);   // flushes; no event

    static int PetOwnerLevel();
    static void SetPetOwnerLevel(int value);   // raises OnLevelChanged; not flushed
    static float PetOwnerExperience();          // experience inside the current owner level
    static void SetPetOwnerExperience(float value);   // raises OnExperienceChanged; not flushed
};

} // namespace Infrastructure
