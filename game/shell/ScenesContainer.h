#pragma once
// The authored list of level scenes the scene-based level manager plays, in order, with the debug
// scene and whether scenes are picked at random once all of them have been completed. Read from
// the "scenes" object of config/levels.json; build indices come from the world's build list.
#include <string>
#include <vector>

#include "game/shell/SceneReference.h"

namespace Engine {
class JsonReader;
class SceneManager;
} // namespace Engine

namespace Infrastructure {

class ScenesContainer {
public:
    ScenesContainer() = default;
    ScenesContainer(std::vector<SceneReference> allScenes, bool levelRandomizer, bool isDebug = false,
                    std::string debugSceneLevel = {})
        : _isDebug(isDebug), _debugSceneLevel(std::move(debugSceneLevel)), _allScenes(std::move(allScenes)),
          _levelRandomizerAfterAllLevelsCompleted(levelRandomizer) {}

    // Strict: a wrong or unknown field throws AuthoringError naming the file and the field.
    static ScenesContainer Read(const Engine::JsonReader& reader);

    bool IsDebug() const { return _isDebug; }
    const std::string& DebugSceneLevel() const { return _debugSceneLevel; }
    bool LevelRandomizerAfterAllLevelsCompleted() const { return _levelRandomizerAfterAllLevelsCompleted; }
    const std::vector<SceneReference>& AllScenes() const { return _allScenes; }

    // Looks every entry's build index up in the build list.
    void Resolve(const Engine::SceneManager& scenes);
    // The entries that are part of the build, in their order, worked out anew and kept.
    const std::vector<SceneReference>& Scenes() { return GetScenes(); }
    const std::vector<SceneReference>& GetScenes();
    // What the last Scenes() kept.
    const std::vector<SceneReference>& SceneFields() const { return _sceneFields; }

private:
    bool _isDebug = false;
    std::string _debugSceneLevel;
    std::vector<SceneReference> _allScenes;
    bool _levelRandomizerAfterAllLevelsCompleted = false;
    std::vector<SceneReference> _sceneFields;
};

} // namespace Infrastructure
