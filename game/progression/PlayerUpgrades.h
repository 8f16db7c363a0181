#pragma once
// The five player upgrades' level tables, authored one document per upgrade in "config/upgrades/<upgrade>.json"
// and read-only at run time, with the purchase rule they share. The level reached in each upgrade is the only
// state, kept by PlayerSavedData; the pet owner reads the values, the upgrade window shows and sells the levels.
#include "game/infrastructure/Enums.h"
#include "game/progression/PetOwnerRadiusData.h"
#include "game/progression/ProgressStatData.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Gameplay::Characters {

class PlayerUpgrades {
public:
    using UpgradeType = Infrastructure::UpgradeType;
    using ProgressStatList = std::array<std::pair<UpgradeType, const IProgressStatData*>, 5>;

    // Strict: a missing document, a missing or wrong field, or an empty table throws Engine::AuthoringError.
    static PlayerUpgrades Load();
    static std::string PathOf(UpgradeType type);   // "config/upgrades/MoveSpeed.json"

    PlayerUpgrades() = default;
    PlayerUpgrades(ProgressStatData<PetOwnerRadiusData> captureRadius, ProgressStatData<float> moveSpeed,
                   ProgressStatData<float> captureSpeed, ProgressStatData<int> backpackCapacity,
                   ProgressStatData<int> groupCapture);

    // Leash length and camera distances.
    const ProgressStatData<PetOwnerRadiusData>& CaptureRadius() const { return _captureRadius; }
    const ProgressStatData<float>& MoveSpeed() const { return _moveSpeed; }         // movement speed multiplier
    const ProgressStatData<float>& CaptureSpeed() const { return _captureSpeed; }   // pets' damage multiplier
    const ProgressStatData<int>& BackpackCapacity() const { return _backpackCapacity; }   // weight units
    const ProgressStatData<int>& GroupCapture() const { return _groupCapture; }   // pets biting one alien at once

    // Every table in the order the upgrade window lays out its rows: CaptureRadius, MoveSpeed, CaptureSpeed,
    // BackpackCapacity, GroupCapture. The pointers are into this object.
    ProgressStatList ProgressStats() const;
    const IProgressStatData* ProgressStat(UpgradeType type) const;   // null outside the enumeration

    // The saved level, never below 0: a damaged negative level reads, prices and buys as the first level.
    static int CurrentLevel(UpgradeType type);
    bool IsMaxLevel(UpgradeType type) const;
    // Whether the balance pays the next level of at least one upgrade that is not at its maximum.
    bool CheckUpgradeAvailable() const;
    // Takes the next level's price from the balance (saved) and, only when that succeeds, stores the next level,
    // which flushes the store and raises PlayerSavedData::OnUpgradeLevelChanged. False at the maximum or when the
    // balance is short; nothing changes then.
    bool TryBuyNextLevel(UpgradeType type) const;

private:
    ProgressStatData<PetOwnerRadiusData> _captureRadius;
    ProgressStatData<float> _moveSpeed;
    ProgressStatData<float> _captureSpeed;
    ProgressStatData<int> _backpackCapacity;
    ProgressStatData<int> _groupCapture;
};

} // namespace Gameplay::Characters
