/*
 * Counts the levels in the authored configuration and words the refusal of an index outside that
 * count. The count is passed in, so the index check itself reads no files.
 */
#include "app/LevelChoice.h"

#include "game/shell/LevelFlow.h"

namespace App {

int AuthoredLevelCount() {
    const Infrastructure::LevelFlowConfig config = Infrastructure::LevelFlowConfig::Load();
    // Only the list of the configured kind is read; any kind other than Prefabs counts scenes.
    const std::size_t count = config.baseType == Infrastructure::LevelManagerBaseType::Prefabs
                                  ? config.prefabs->Levels().size()
                                  : config.scenes->AllScenes().size();
    return static_cast<int>(count);
}

std::string CheckLevelIndex(int index, int levelCount) {
    if (index >= 0 && index < levelCount) return {};
    const std::string value = "bad value '" + std::to_string(index) + "' for --level: ";
    // An empty list refuses even index 0, and "0 to -1" would make no sense as a range.
    if (levelCount <= 0) return value + "the level list is empty";
    if (levelCount == 1) return value + "the level list holds one level, index 0";
    return value + "the level list holds " + std::to_string(levelCount) + " levels, index 0 to " +
           std::to_string(levelCount - 1);
}

} // namespace App
