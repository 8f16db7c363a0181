/*
 * Turns the authored JSON into a scene list, has each entry look up its build index, and hands out
 * the entries that are in the build. GetScenes filters on what Resolve found, so Resolve goes
 * first.
 */
#include "game/shell/ScenesContainer.h"

#include "game/infrastructure/AuthoredFields.h"

namespace Infrastructure {

ScenesContainer ScenesContainer::Read(const Engine::JsonReader& reader) {
    ScenesContainer container;
    reader.RejectUnknownFields({"isDebug", "debugSceneLevel", "allScenes", "levelRandomizerAfterAllLevelsCompleted"});
    reader.Read("isDebug", container._isDebug)
        .Read("debugSceneLevel", container._debugSceneLevel)
        .Read("levelRandomizerAfterAllLevelsCompleted", container._levelRandomizerAfterAllLevelsCompleted);
    for (const Engine::JsonReader& entry : reader.RequiredArray("allScenes")) {
        entry.RejectUnknownFields({"path", "name"});
        SceneReference scene;
        entry.Required("path", scene.path).Read("name", scene.name);
        container._allScenes.push_back(std::move(scene));
    }
    // An empty debug path is accepted as long as isDebug is off.
    if (container._isDebug && container._debugSceneLevel.empty()) {
        reader.Field("debugSceneLevel").Fail("expected the debug scene's path while isDebug is set");
    }
    return container;
}

void ScenesContainer::Resolve(const Engine::SceneManager& scenes) {
    for (SceneReference& scene : _allScenes) scene.Resolve(scenes);
}

const std::vector<SceneReference>& ScenesContainer::GetScenes() {
    // The same vector is refilled on each call, so a reference from an earlier call sees the new
    // contents and its iterators are dead.
    _sceneFields.clear();
    for (const SceneReference& scene : _allScenes) {
        if (scene.buildIndex != -1) _sceneFields.push_back(scene);
    }
    return _sceneFields;
}

} // namespace Infrastructure
