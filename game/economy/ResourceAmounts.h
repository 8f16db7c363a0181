#pragma once
// A few resource amounts keyed by kind, enumerated in the order each kind was first added: the backpack's
// pending payout. The first entry is the one the backpack counter shows. Room for every kind is taken once, so
// adding and clearing in play allocate nothing.
#include "game/infrastructure/Enums.h"

#include <span>
#include <vector>

namespace Gameplay::Resources {

class ResourceAmounts {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    struct Entry {
        ResourceType type;
        int amount;
    };

    ResourceAmounts();

    // Creates the entry when missing; the amount stops at the int range instead of wrapping.
    void Add(ResourceType type, int amount);
    int Get(ResourceType type) const;   // 0 when absent
    bool Contains(ResourceType type) const;
    void Clear();

    bool Empty() const { return _entries.empty(); }
    size_t Size() const { return _entries.size(); }
    const Entry& operator[](size_t index) const { return _entries[index]; }
    std::span<const Entry> Entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Gameplay::Resources
