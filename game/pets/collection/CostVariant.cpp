#include "game/pets/collection/CostVariant.h"

#include "game/pets/config/PetConfigReading.h"

void Engine::JsonField<Gameplay::Characters::CostVariant>::Read(const JsonReader& node,
                                                                Gameplay::Characters::CostVariant& variant) {
    using namespace Gameplay::Characters::PetConfigReading;
    RejectUnknown(node, {"costType", "cost"});
    const JsonReader costType = node.Field("costType");
    if (!costType.Exists()) costType.Fail("missing required field");
    ReadEnumNode(costType, variant._costType);
    // A cell sold for resources must say what it costs.
    if (variant._costType == Infrastructure::Enums::CostType::Resource && !node.Has("cost")) {
        node.Field("cost").Fail("missing required field for a cell of cost type Resource");
    }
    node.Read("cost", variant._cost);
}
