#include "game/economy/holders/HeapHolderSettings.h"

#include "engine/base/Format.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCost.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Heaps {

namespace {

void ReadAtLeast(const Engine::JsonReader& node, std::string_view name, float minimum, float& value) {
    node.Read(name, value);
    if (node.Ok() && value < minimum) node.Field(name).Fail(Engine::Format("expected {0} or more", minimum));
}

} // namespace

HeapHolderSettings HeapHolderSettings::Read(const Engine::JsonReader& reader) {
    HeapHolderSettings settings;
    if (!reader.Exists()) return settings;
    Infrastructure::RejectUnknownFields(reader, {"startActionCooldown", "actionAcceleration", "actionMinCooldown",
                                                 "heapOnHand", "globalResourceAccount", "convertResources"});
    ReadAtLeast(reader, "startActionCooldown", 0.0f, settings.startActionCooldown);
    ReadAtLeast(reader, "actionAcceleration", 1.0f, settings.actionAcceleration);
    ReadAtLeast(reader, "actionMinCooldown", 0.0f, settings.actionMinCooldown);
    reader.Read("heapOnHand", settings.heapOnHand).Read("globalResourceAccount", settings.globalResourceAccount);
    for (const Engine::JsonReader& kind : reader.Array("convertResources")) {
        ResourceType type = ResourceType::Money;
        Resources::ReadResourceType(kind, type);
        if (reader.Ok()) settings.convertResources.push_back(type);
    }
    return settings;
}

} // namespace Gameplay::Heaps
