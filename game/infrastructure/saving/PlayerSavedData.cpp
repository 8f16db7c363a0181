/*
 * Maps upgrade types to store keys through one table, and keeps the pet owner's level and
 * experience and the cell count under keys of their own. Integer and float reads go through
 * range-taking getters, so each caller gets a value within bounds. Writes follow one order: store
 * the value, request a flush, then raise the event if there is one, so a handler that reads back
 * finds the new value.
 */
#include "game/infrastructure/saving/PlayerSavedData.h"

#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Infrastructure {

namespace {

using Engine::PlayerPrefs;

// A new UpgradeType needs a row here: without one its level reads as 0 and writes to it are
// dropped. The key texts do not all follow the enum names, and changing one would leave levels
// already stored under the old text unread.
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
    return key ? PlayerPrefs::GetInt(*key, 0, 0, std::numeric_limits<int>::max()) : 0;
}

void PlayerSavedData::SetUpgradeLevel(UpgradeType type, int value) {
    const std::optional<std::string_view> key = UpgradeKey(type);
    if (!key) return;
    PlayerPrefs::SetInt(*key, value);
    PlayerPrefs::RequestSave();
    OnUpgradeLevelChanged.Raise(type);
}

int PlayerSavedData::UnblockedPetCellCount() {
    // The default doubles as the lower bound, so a stored 2 reads as 3.
    return PlayerPrefs::GetInt(kUnlockedCellsKey, DefaultCellCount, DefaultCellCount, std::numeric_limits<int>::max());
}

void PlayerSavedData::SetUnblockedPetCellCount(int value) {
    PlayerPrefs::SetInt(kUnlockedCellsKey, value);
    PlayerPrefs::RequestSave();
}

int PlayerSavedData::PetOwnerLevel() { return PlayerPrefs::GetInt(kOwnerLevelKey, 0, 0, std::numeric_limits<int>::max()); }

// A negative `highest` is raised to 0, so the upper bound cannot fall below the lower one.
void PlayerSavedData::ClampPetOwnerLevel(int highest) { PlayerPrefs::GetInt(kOwnerLevelKey, 0, 0, std::max(highest, 0)); }

void PlayerSavedData::SetPetOwnerLevel(int value) {
    PlayerPrefs::SetInt(kOwnerLevelKey, value);
    PlayerPrefs::RequestSave();
    OnLevelChanged.Raise(value);
}

float PlayerSavedData::PetOwnerExperience() {
    return PlayerPrefs::GetFloat(kOwnerExperienceKey, 0.0f, 0.0f, std::numeric_limits<float>::max());
}

void PlayerSavedData::SetPetOwnerExperience(float value) {
    PlayerPrefs::SetFloat(kOwnerExperienceKey, value);
    PlayerPrefs::RequestSave();
    OnExperienceChanged.Raise(value);
}

} // namespace Infrastructure
