/*
 * Loads one kind's document from a path built out of the enum name, fills a ResourceData through
 * its JsonField reader, then checks that the content matches the path.
 */
#include "game/economy/ResourceData.h"

#include "engine/base/Format.h"
#include "engine/storage/AuthoredData.h"
#include "game/economy/ResourceCost.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Resources {

std::string ResourceData::PathOf(ResourceType type) {
    return "config/resources/" + Infrastructure::ToString(type) + ".json";
}

ResourceData ResourceData::Load(ResourceType type) {
    const Engine::JsonReader reader = Engine::AuthoredData::Open(PathOf(type));
    ResourceData data;
    reader.Get(data);
    // The caller files the result under the kind it asked for, so a Meat.json whose type says
    // "Money" must fail here, or Meat would take on the price and meshes of Money.
    if (data._type != type) {
        reader.Field("type").Fail(Engine::Format("expected \"{0}\", the kind this document is named after, found \"{1}\"",
                                                 Infrastructure::ToString(type), Infrastructure::ToString(data._type)));
    }
    return data;
}

} // namespace Gameplay::Resources

void Engine::JsonField<Gameplay::Resources::ResourceData>::Read(const JsonReader& node,
                                                                Gameplay::Resources::ResourceData& data) {
    node.Required("name", data._name);
    const JsonReader type = node.Field("type");
    if (!type.Exists()) type.Fail("missing required field");
    Gameplay::Resources::ReadResourceType(type, data._type);
    // A price may be 0, but countInPrefab starts at 1, so that one object stands for at least one
    // unit.
    node.Required("price", data._price, Infrastructure::AuthoredRange::kAmount)
        .Required("countInPrefab", data._countInPrefab, {1, Infrastructure::AuthoredRange::kAmount.maximum})
        .Required("resourceIcon", data._resourceIcon)
        .Required("resourceMesh", data._resourceMesh)
        .Required("colliderMesh", data._colliderMesh);
}
