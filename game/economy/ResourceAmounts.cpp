/*
 * Keeps one entry per kind in a small vector, searched linearly, so insertion order survives and
 * lookups need no index.
 */
#include "game/economy/ResourceAmounts.h"

#include <algorithm>
#include <limits>

namespace Gameplay::Resources {

ResourceAmounts::ResourceAmounts() { _entries.reserve(Infrastructure::EnumMembers<ResourceType>().size()); }

void ResourceAmounts::Add(ResourceType type, int amount) {
    auto found = std::find_if(_entries.begin(), _entries.end(), [type](const Entry& entry) { return entry.type == type; });
    if (found == _entries.end()) {
        _entries.push_back({type, amount});
        return;
    }
    // The sum is taken in long long and then clamped: the largest int plus 5 stays the largest
    // int.
    const long long sum = static_cast<long long>(found->amount) + amount;
    found->amount = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
}

int ResourceAmounts::Get(ResourceType type) const {
    for (const Entry& entry : _entries) {
        if (entry.type == type) return entry.amount;
    }
    return 0;
}

bool ResourceAmounts::Contains(ResourceType type) const {
    return std::any_of(_entries.begin(), _entries.end(), [type](const Entry& entry) { return entry.type == type; });
}

// Clearing a vector keeps its capacity, so the room reserved by the constructor serves the next
// load too.
void ResourceAmounts::Clear() { _entries.clear(); }

} // namespace Gameplay::Resources
