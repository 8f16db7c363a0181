/*
 * Reads the authored level list field by field, where only "levels" is required and the other
 * fields keep their member defaults when left out.
 */
#include "game/shell/PrefabsContainer.h"

#include "game/infrastructure/AuthoredFields.h"

namespace Infrastructure {

PrefabsContainer PrefabsContainer::Read(const Engine::JsonReader& reader) {
    PrefabsContainer container;
    reader.RejectUnknownFields({"isDebug", "debugLevel", "levels", "levelRandomizerAfterAllLevelsCompleted"});
    reader.Read("isDebug", container._isDebug)
        .Read("debugLevel", container._debugLevel)
        .Required("levels", container._levels)
        .Read("levelRandomizerAfterAllLevelsCompleted", container._levelRandomizerAfterAllLevelsCompleted);
    // Checked after both fields are read, since the rule joins them: an empty debugLevel is
    // accepted as long as isDebug is false.
    if (container._isDebug && container._debugLevel.empty()) {
        reader.Field("debugLevel").Fail("expected the debug level's template while isDebug is set");
    }
    return container;
}

} // namespace Infrastructure
