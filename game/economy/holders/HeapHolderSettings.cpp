/*
 * Lays the fields of an authored JSON node over a base set of holder settings. Numbers are checked
 * against their minimums as they are read, while the list of converted kinds is replaced whole,
 * not merged.
 */
#include "game/economy/holders/HeapHolderSettings.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCost.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Heaps {

namespace {

// The check runs on the resulting value, so a `base` value under the minimum fails even when the
// field is absent; a value equal to the minimum passes.
void ReadAtLeast(const Engine::JsonReader& node, std::string_view name, float minimum, float& value) {
    node.Read(name, value);
    if (node.Ok() && value < minimum) node.Field(name).Fail(Engine::Format("expected {0} or more", minimum));
}

} // namespace

HeapHolderSettings HeapHolderSettings::Read(const Engine::JsonReader& reader, HeapHolderSettings base) {
    HeapHolderSettings settings = std::move(base);
    if (!reader.Exists()) return settings;
    Infrastructure::RejectUnknownFields(reader, {"startActionCooldown", "actionAcceleration", "actionMinCooldown",
                                                 "heapOnHand", "globalResourceAccount", "convertResources"});
    ReadAtLeast(reader, "startActionCooldown", 0.0f, settings.startActionCooldown);
    // Dividing by less than 1 would lengthen the payment interval; with 1.3, 0.3 s becomes about
    // 0.23 s.
    ReadAtLeast(reader, "actionAcceleration", 1.0f, settings.actionAcceleration);
    ReadAtLeast(reader, "actionMinCooldown", 0.0f, settings.actionMinCooldown);
    reader.Read("heapOnHand", settings.heapOnHand).Read("globalResourceAccount", settings.globalResourceAccount);
    // Cleared only when the field is present: an empty array turns conversion off, an absent one
    // keeps the kinds from `base`.
    if (reader.Has("convertResources")) settings.convertResources.clear();
    for (const Engine::JsonReader& kind : reader.Array("convertResources")) {
        ResourceType type = ResourceType::Money;
        Resources::ReadResourceType(kind, type);
        if (reader.Ok()) settings.convertResources.push_back(type);
    }
    return settings;
}

HeapHolderSettings HeapHolderSettings::Read(const Engine::JsonReader& reader) { return Read(reader, HeapHolderSettings{}); }

} // namespace Gameplay::Heaps
