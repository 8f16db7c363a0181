/*
 * Loads the five upgrade tables and answers what the player's level is, whether a next level can
 * be paid for, and buys it. The tables stay as loaded, while levels and resources are read from
 * the saved data and the resource handler on each call, so nothing here needs refreshing after a
 * purchase. Lookups by type go through the list that ProgressStats builds.
 */
#include "game/progression/PlayerUpgrades.h"

#include "engine/storage/AuthoredData.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/saving/PlayerSavedData.h"

#include <algorithm>

namespace Gameplay::Characters {

namespace {

using Infrastructure::PlayerSavedData;
using Resources::ResourceCost;
using Resources::ResourceHandler;

// The range is passed on for tables of plain numbers. PetOwnerRadiusData is loaded without one,
// because its own JSON reader checks each field.
template <typename T, typename... Range>
ProgressStatData<T> LoadTable(Infrastructure::UpgradeType type, Range... range) {
    ProgressStatData<T> table;
    Engine::AuthoredData::Open(PlayerUpgrades::PathOf(type)).Get(table, range...);
    return table;
}

// Speeds are multipliers of the authored ones; the backpack's bodies ride on the character and each
// group member is a pet on a leash, so both stay what a phone holds.
constexpr Engine::NumberRange kSpeedMultiplier{0.1, 10.0};
constexpr Engine::NumberRange kBackpackCapacity{1, 200};
constexpr Engine::NumberRange kGroupCapture{1, 32};

// Holding exactly the price is enough.
bool CanPay(const ResourceCost& cost) {
    return ResourceHandler::GetResourceCount(cost.ResourceType()) >= cost.ResourceCount();
}

} // namespace

PlayerUpgrades PlayerUpgrades::Load() {
    // The order must match the constructor's. Two tables hold floats and two hold ints, so
    // swapping a pair would still compile.
    return PlayerUpgrades(LoadTable<PetOwnerRadiusData>(UpgradeType::CaptureRadius),
                          LoadTable<float>(UpgradeType::MoveSpeed, kSpeedMultiplier),
                          LoadTable<float>(UpgradeType::CaptureSpeed, kSpeedMultiplier),
                          LoadTable<int>(UpgradeType::BackpackCapacity, kBackpackCapacity),
                          LoadTable<int>(UpgradeType::GroupCapture, kGroupCapture));
}

// The type's string form is also the file name, so changing one means renaming the other.
std::string PlayerUpgrades::PathOf(UpgradeType type) {
    return "config/upgrades/" + Infrastructure::ToString(type) + ".json";
}

PlayerUpgrades::PlayerUpgrades(ProgressStatData<PetOwnerRadiusData> captureRadius, ProgressStatData<float> moveSpeed,
                               ProgressStatData<float> captureSpeed, ProgressStatData<int> backpackCapacity,
                               ProgressStatData<int> groupCapture)
    : _captureRadius(std::move(captureRadius)),
      _moveSpeed(std::move(moveSpeed)),
      _captureSpeed(std::move(captureSpeed)),
      _backpackCapacity(std::move(backpackCapacity)),
      _groupCapture(std::move(groupCapture)) {}

// The list points into this object and must not outlive it. A type without a row here has no table
// for the lookups below: it counts as at its maximum and cannot be bought.
PlayerUpgrades::ProgressStatList PlayerUpgrades::ProgressStats() const {
    return {{
        {UpgradeType::CaptureRadius, &_captureRadius},
        {UpgradeType::MoveSpeed, &_moveSpeed},
        {UpgradeType::CaptureSpeed, &_captureSpeed},
        {UpgradeType::BackpackCapacity, &_backpackCapacity},
        {UpgradeType::GroupCapture, &_groupCapture},
    }};
}

const IProgressStatData* PlayerUpgrades::ProgressStat(UpgradeType type) const {
    for (const auto& [upgrade, table] : ProgressStats()) {
        if (upgrade == type) return table;
    }
    return nullptr;
}

// A negative saved level counts as 0, and a purchase then writes 1.
int PlayerUpgrades::CurrentLevel(UpgradeType type) { return std::max(PlayerSavedData::GetUpgradeLevel(type), 0); }

bool PlayerUpgrades::IsMaxLevel(UpgradeType type) const {
    const IProgressStatData* table = ProgressStat(type);
    return table == nullptr || table->IsMaxLevel(CurrentLevel(type));
}

bool PlayerUpgrades::CheckUpgradeAvailable() const {
    for (const auto& [type, table] : ProgressStats()) {
        const int level = CurrentLevel(type);
        // The maximum is tested first because the cost lookup clamps the level and would still
        // give a price at the end. With three levels, level 1 can be left and level 2 cannot.
        if (!table->IsMaxLevel(level) && CanPay(table->GetLevelCost(level))) return true;
    }
    return false;
}

bool PlayerUpgrades::TryBuyNextLevel(UpgradeType type) const {
    const IProgressStatData* table = ProgressStat(type);
    if (table == nullptr) return false;
    const int level = CurrentLevel(type);
    if (table->IsMaxLevel(level)) return false;
    const ResourceCost& cost = table->GetLevelCost(level);
    if (!CanPay(cost)) return false;
    // Payment comes before the level is written, so a refused payment leaves the level unchanged.
    if (!ResourceHandler::TrySubtractResource(cost.ResourceType(), cost.ResourceCount(), true)) return false;
    PlayerSavedData::SetUpgradeLevel(type, level + 1);
    return true;
}

} // namespace Gameplay::Characters
