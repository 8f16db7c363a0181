#pragma once
// One authored price or payout: a resource kind and a count. Prices of upgrades, pets and team cells, and the
// payout of a caught alien, are lists or single entries of these.
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/Enums.h"

namespace Gameplay::Resources {

class ResourceCost {
public:
    using ResourceKind = Infrastructure::Enums::ResourceType;

    constexpr ResourceCost() = default;
    constexpr ResourceCost(ResourceKind resourceType, int resourceCount)
        : _resourceType(resourceType), _resourceCount(resourceCount) {}

    constexpr ResourceKind ResourceType() const { return _resourceType; }
    constexpr int ResourceCount() const { return _resourceCount; }

    friend bool operator==(const ResourceCost&, const ResourceCost&) = default;

private:
    friend struct Engine::JsonField<ResourceCost>;

    ResourceKind _resourceType = ResourceKind::Meat;
    int _resourceCount = 1;
};

} // namespace Gameplay::Resources

// {"resourceType": "Meat", "resourceCount": 5}: the kind by name (or by its stored number), the count 0 or more.
// Both fields are required, so every price in the game is written out where it is authored.
template <>
struct Engine::JsonField<Gameplay::Resources::ResourceCost> {
    static void Read(const JsonReader& node, Gameplay::Resources::ResourceCost& cost);
};

namespace Gameplay::Resources {

// Reads a resource kind given by name ("Money") or by its stored number; anything else is an authoring fault.
void ReadResourceType(const Engine::JsonReader& node, Infrastructure::Enums::ResourceType& type);

} // namespace Gameplay::Resources
