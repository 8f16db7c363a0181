/*
 * Reads and checks an area's authored parameters, so that a bad value is refused while loading
 * instead of surfacing at spawn time. Read fills a default configuration field by field and hands
 * each entry of the alien list to ReadAlienInArea, keeping their order, which the area follows
 * when it builds its factories.
 */
#include "game/aliens/areas/AlienAreaConfig.h"

#include "engine/core/Templates.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Characters {

namespace {

AlienInArea ReadAlienInArea(const Engine::JsonReader& entry) {
    entry.RejectUnknownFields({"alienPrefab", "maxAlienAtTime"});
    std::string prefab;
    // Taken from a default entry so the fallback cap, 7, is written in one place only.
    int maxAlienAtTime = AlienInArea().MaxAlienAtTime();
    entry.Required("alienPrefab", prefab)
        .Read("maxAlienAtTime", maxAlienAtTime, {0, AlienAreaConfig::kMaxAliensOfAKind});
    if (!Engine::Templates::Has(prefab)) entry.Field("alienPrefab").Fail("expected a registered alien template");
    return AlienInArea(std::move(prefab), maxAlienAtTime);
}

} // namespace

AlienAreaConfig AlienAreaConfig::Read(const Engine::JsonReader& config, std::initializer_list<std::string_view> ownerFields) {
    namespace Range = Infrastructure::AuthoredRange;
    AlienAreaConfig result;
    if (!config.Exists()) return result;
    config.RejectUnknownFields({"radius", "panicRadius", "spawnCooldown", "randomRespawn", "autoSpawn", "aliensInArea"},
                               ownerFields);
    // The cooldown's floor of 0.01 rules out zero and negative waits in the area's endless spawn
    // loop.
    config.Read("radius", result._radius, Range::kRadius)
        .Read("panicRadius", result._panicRadius, Range::kRadius)
        .Read("spawnCooldown", result._spawnCooldown, {0.01, Range::kSeconds.maximum})
        .Read("randomRespawn", result._randomRespawn)
        .Read("autoSpawn", result._autoSpawn);
    // The list's length is checked before its entries are read.
    Infrastructure::LimitElements(config, "aliensInArea", AlienAreaConfig::kMaxKinds);
    for (const Engine::JsonReader& entry : config.Array("aliensInArea")) {
        result._aliensInArea.push_back(ReadAlienInArea(entry));
    }
    return result;
}

} // namespace Gameplay::Characters
