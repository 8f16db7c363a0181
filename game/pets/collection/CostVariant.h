#pragma once
// The price of one team cell: free, a resource cost, or not for sale at all.
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCost.h"
#include "game/infrastructure/Enums.h"

namespace Gameplay::Characters {

class CostVariant {
public:
    using CostKind = Infrastructure::Enums::CostType;

    CostVariant() = default;
    CostVariant(CostKind costType, Resources::ResourceCost cost) : _costType(costType), _cost(cost) {}

    CostKind CostType() const { return _costType; }
    // Also read for a free cell: its resource kind is the one the purchase names.
    const Resources::ResourceCost& Cost() const { return _cost; }

private:
    friend struct Engine::JsonField<CostVariant>;

    CostKind _costType = CostKind::Resource;
    Resources::ResourceCost _cost;
};

} // namespace Gameplay::Characters

// {"costType": "Resource", "cost": {"resourceType": "Money", "resourceCount": 50}}; the kind by name or stored
// number; "cost" may be left out of a free or blocked cell.
template <>
struct Engine::JsonField<Gameplay::Characters::CostVariant> {
    static void Read(const JsonReader& node, Gameplay::Characters::CostVariant& variant);
};
