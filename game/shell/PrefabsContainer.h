#pragma once
// The authored list of level templates the template-based level manager plays, in order, with the
// debug level and whether levels are picked at random once all of them have been completed.
// Read from the "prefabs" object of config/levels.json; templates are named by their registered name.
#include <string>
#include <vector>

namespace Engine {
class JsonReader;
}

namespace Infrastructure {

class PrefabsContainer {
public:
    PrefabsContainer() = default;
    PrefabsContainer(std::vector<std::string> levels, bool levelRandomizer, bool isDebug = false,
                     std::string debugLevel = {})
        : _isDebug(isDebug), _debugLevel(std::move(debugLevel)), _levels(std::move(levels)),
          _levelRandomizerAfterAllLevelsCompleted(levelRandomizer) {}

    // Strict: a wrong or unknown field throws AuthoringError naming the file and the field.
    static PrefabsContainer Read(const Engine::JsonReader& reader);

    bool IsDebug() const { return _isDebug; }
    const std::string& DebugLevel() const { return _debugLevel; }
    const std::vector<std::string>& Levels() const { return _levels; }
    bool LevelRandomizerAfterAllLevelsCompleted() const { return _levelRandomizerAfterAllLevelsCompleted; }

private:
    bool _isDebug = false;
    std::string _debugLevel;
    std::vector<std::string> _levels;
    bool _levelRandomizerAfterAllLevelsCompleted = false;
};

} // namespace Infrastructure
