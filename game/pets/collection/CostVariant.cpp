/*
 * Parses the price of a cell strictly: unknown fields are refused, the cost type is required, and
 * a cost is demanded only for the type Resource.
 */
#include "game/pets/collection/CostVariant.h"

#include "game/infrastructure/AuthoredFields.h"

void Engine::JsonField<Gameplay::Characters::CostVariant>::Read(const JsonReader& node,
                                                                Gameplay::Characters::CostVariant& variant) {
    node.RejectUnknownFields({"costType", "cost"});
    Infrastructure::RequireEnum(node, "costType", variant._costType);
    // A cell sold for resources must say what it costs.
    if (variant._costType == Infrastructure::Enums::CostType::Resource && !node.Has("cost")) {
        node.Field("cost").Fail("missing required field for a cell of cost type Resource");
    }
    // Runs for free and blocked cells too, where the field may be absent.
    node.Read("cost", variant._cost);
}
