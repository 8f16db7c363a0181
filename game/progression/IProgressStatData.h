#pragma once
// One upgrade's level table seen without its value type: what the upgrade window and the availability check
// need. Levels are 0-based; the cost on a level is the price of leaving it for the next one.
#include "game/economy/ResourceCost.h"

#include <string>
#include <vector>

namespace Gameplay::Characters {

class IProgressStatData {
public:
    virtual ~IProgressStatData() = default;

    virtual const std::string& Icon() const = 0;   // sprite name
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual int LevelCount() const = 0;
    // A new list of every level's cost, in level order.
    virtual std::vector<Resources::ResourceCost> LevelCosts() const = 0;
    // The price of leaving `level`, with the level clamped into the table like every lookup.
    virtual const Resources::ResourceCost& GetLevelCost(int level) const = 0;

    // At or past the last level, where nothing more can be bought; an empty table is always at its maximum.
    bool IsMaxLevel(int level) const { return level >= LevelCount() - 1; }
};

} // namespace Gameplay::Characters
