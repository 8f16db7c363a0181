/*
 * Maps the player's long-term progress to fixed keys in the preference store and announces changes
 * through static events. Upgrade levels go through a table from enumerator to key, while cells and
 * the owner's level and experience have one key each. Setters store values as given, without a
 * range check, and write before raising their event, so a handler that reads the property back
 * gets the new value.
 */
#include "game/infrastructure/saving/PlayerSavedData.h"

#include "engine/storage/PlayerPrefs.h"

#include <utility>

namespace Infrastructure {

namespace {

using Engine::PlayerPrefs;

// These strings identify existing saves and do not all follow the enumerators: BackpackCapacity is
// stored under "BackpackSizeUpgrade" and GroupCapture under "GroupAttackUpgrade". Changing one
// makes levels already saved under it read as 0. An upgrade missing from the table is neither read
// nor written.
constexpr std::pair<UpgradeType, std::string_view> kUpgradeKeys[] = {
    {UpgradeType::CaptureRadius, "CaptureRadiusUpgrade"},
    {UpgradeType::MoveSpeed, "MoveSpeedUpgrade"},
    {UpgradeType::CaptureSpeed, "CaptureSpeedUpgrade"},
    {UpgradeType::BackpackCapacity, "BackpackSizeUpgrade"},
    {UpgradeType::GroupCapture, "GroupAttackUpgrade"},
};

constexpr std::string_view kUnlockedCellsKey = "UNLOCK_PET_CELL_COUNT";
constexpr std::string_view kOwnerLevelKey = "PET_OWNER_LEVEL";
constexpr std::string_view kOwnerExperienceKey = "PET_OWNER_EXPERIENCE";

} // namespace

std::optional<std::string_view> PlayerSavedData::UpgradeKey(UpgradeType type) {
    for (const auto& [upgrade, key] : kUpgradeKeys) {
        if (upgrade == type) return key;
    }
    return std::nullopt;
}

int PlayerSavedData::GetUpgradeLevel(UpgradeType type) {
    const std::optional<std::string_view> key = UpgradeKey(type);
    return key ? PlayerPrefs::GetInt(*key, 0) : 0;
}

void PlayerSavedData::SetUpgradeLevel(UpgradeType type, int value) {
    const std::optional<std::string_view> key = UpgradeKey(type);
    // Leaves before the event as well, so listeners never hear of an upgrade that has no key.
    if (!key) return;
    PlayerPrefs::SetInt(*key, value);
    // Flushes the store, which also keeps an owner level or experience written earlier and still
    // waiting.
    PlayerPrefs::Save();
    OnUpgradeLevelChanged.Raise(type);
}

int PlayerSavedData::UnblockedPetCellCount() { return PlayerPrefs::GetInt(kUnlockedCellsKey, DefaultCellCount); }

void PlayerSavedData::SetUnblockedPetCellCount(int value) {
    PlayerPrefs::SetInt(kUnlockedCellsKey, value);
    PlayerPrefs::Save();
}

int PlayerSavedData::PetOwnerLevel() { return PlayerPrefs::GetInt(kOwnerLevelKey, 0); }

void PlayerSavedData::SetPetOwnerLevel(int value) {
    PlayerPrefs::SetInt(kOwnerLevelKey, value);
    OnLevelChanged.Raise(value);
}

float PlayerSavedData::PetOwnerExperience() { return PlayerPrefs::GetFloat(kOwnerExperienceKey, 0.0f); }

void PlayerSavedData::SetPetOwnerExperience(float value) {
    PlayerPrefs::SetFloat(kOwnerExperienceKey, value);
    OnExperienceChanged.Raise(value);
}

} // namespace Infrastructure
