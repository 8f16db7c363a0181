/*
 * Turns an area's authored JSON into an AlienAreaConfig and stops at the first bad field, since a
 * failed check throws. Unknown names are refused before values are read; then each value is
 * written over the default already in the result, so an absent field keeps that default. The kinds
 * keep their authored order.
 */
#include "game/aliens/areas/AlienAreaConfig.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Templates.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Characters {

namespace {

void ReadPositive(const Engine::JsonReader& config, std::string_view name, float& value, std::string_view expectation) {
    const Engine::JsonReader field = config.Field(name);
    field.Get(value);
    // The negated comparison also catches NaN, for which `value <= 0.0f` would be false. An absent
    // field is not checked.
    if (field.Exists() && !(value > 0.0f)) field.Fail(expectation);
}

AlienInArea ReadAlienInArea(const Engine::JsonReader& entry) {
    Infrastructure::RejectUnknownFields(entry, {"alienPrefab", "maxAlienAtTime"});
    std::string prefab;
    // A default-built kind supplies the cap of 7, so that number is kept only in the header.
    int maxAlienAtTime = AlienInArea().MaxAlienAtTime();
    entry.Required("alienPrefab", prefab);
    const Engine::JsonReader cap = entry.Field("maxAlienAtTime");
    cap.Get(maxAlienAtTime);
    if (maxAlienAtTime < 0) cap.Fail("expected a cap of 0 or more");
    if (!Engine::Templates::Has(prefab)) entry.Field("alienPrefab").Fail("expected a registered alien template");
    return AlienInArea(std::move(prefab), maxAlienAtTime);
}

} // namespace

AlienAreaConfig AlienAreaConfig::Read(const Engine::JsonReader& config, std::initializer_list<std::string_view> ownerFields) {
    AlienAreaConfig result;
    if (!config.Exists()) return result;
    constexpr std::string_view kFields[] = {"radius", "panicRadius", "spawnCooldown", "randomRespawn", "autoSpawn",
                                            "aliensInArea"};
    for (const auto& [name, field] : config.Members()) {
        // A name passes if either list holds it: "rewards" is refused with the default empty
        // ownerFields but accepted when the boss area names it.
        if (std::ranges::find(kFields, name) == std::end(kFields) && std::ranges::find(ownerFields, name) == ownerFields.end()) {
            field.Fail("unknown field");
        }
    }
    ReadPositive(config, "radius", result._radius, "expected a radius above 0");
    ReadPositive(config, "panicRadius", result._panicRadius, "expected a radius above 0");
    ReadPositive(config, "spawnCooldown", result._spawnCooldown, "expected seconds above 0");
    config.Read("randomRespawn", result._randomRespawn).Read("autoSpawn", result._autoSpawn);
    for (const Engine::JsonReader& entry : config.Array("aliensInArea")) {
        result._aliensInArea.push_back(ReadAlienInArea(entry));
    }
    return result;
}

} // namespace Gameplay::Characters
