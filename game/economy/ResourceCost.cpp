/*
 * Reads an authored resource kind and the cost entry built on it. A kind may be a name or a
 * number, and both forms end in the same check against the defined enum members; faults are
 * reported on the field's own node.
 */
#include "game/economy/ResourceCost.h"

#include "engine/base/Format.h"
#include "game/infrastructure/AuthoredFields.h"

#include <optional>
#include <string>

namespace Gameplay::Resources {

using Infrastructure::Enums::ResourceType;

// Returns without reporting anything when there is no node or a fault is already recorded, so
// callers that need the field must check for its absence themselves. On a wrong name or an
// undefined number, `type` keeps its earlier value.
void ReadResourceType(const Engine::JsonReader& node, ResourceType& type) {
    const Engine::Json* json = node.Node();
    if (json == nullptr || !node.Ok()) return;
    constexpr std::string_view kExpected = "expected a resource type: \"Money\", \"Alien\" or \"Meat\" (or 0 to 2)";
    if (json->is_string()) {
        const std::optional<ResourceType> parsed = Infrastructure::ParseEnum<ResourceType>(json->get<std::string>());
        if (!parsed) {
            node.Fail(Engine::Format("{0}, found \"{1}\"", kExpected, json->get<std::string>()));
            return;
        }
        type = *parsed;
        return;
    }
    ResourceType number = type;
    node.Get(number);
    if (!Infrastructure::IsDefined(number)) {
        node.Fail(Engine::Format("{0}, found {1}", kExpected, static_cast<int>(number)));
        return;
    }
    type = number;
}

} // namespace Gameplay::Resources

void Engine::JsonField<Gameplay::Resources::ResourceCost>::Read(const JsonReader& node,
                                                                Gameplay::Resources::ResourceCost& cost) {
    const JsonReader type = node.Field("resourceType");
    if (!type.Exists()) type.Fail("missing required field");
    Gameplay::Resources::ReadResourceType(type, cost._resourceType);
    node.Required("resourceCount", cost._resourceCount, Infrastructure::AuthoredRange::kAmount);
}
