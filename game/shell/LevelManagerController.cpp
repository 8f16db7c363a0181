/*
 * Settles at creation which kind of level manager lives on this object, adding the configured one
 * when it is absent and destroying the other. Awake leaves the matching typed handle and the
 * common handle on the survivor, and Initialize fills them again for a caller about to read
 * Current().
 */
#include "game/shell/LevelManagerController.h"

#include "engine/core/World.h"
#include "game/shell/PrefabBasedLevelManager.h"
#include "game/shell/SceneBasedLevelManager.h"

namespace Infrastructure {

void LevelManagerController::Awake() {
    BaseType = _baseType;
    Engine::SceneObject& object = GetSceneObject();
    auto* sceneBased = object.GetComponent<SceneBasedLevelManager>();
    auto* prefabBased = object.GetComponent<PrefabBasedLevelManager>();
    if (_baseType == LevelManagerBaseType::Scenes) {
        if (!sceneBased) sceneBased = &object.AddComponent<SceneBasedLevelManager>();
        _current = sceneBased;
        _sceneBasedLevelManager = sceneBased;
        // Gone at once rather than later, so two managers never stay side by side.
        if (prefabBased) GetWorld().DestroyImmediate(*prefabBased);
        _prefabBasedLevelManager.Reset();
        return;
    }
    if (!prefabBased) prefabBased = &object.AddComponent<PrefabBasedLevelManager>();
    _current = prefabBased;
    _prefabBasedLevelManager = prefabBased;
    if (sceneBased) GetWorld().DestroyImmediate(*sceneBased);
    _sceneBasedLevelManager.Reset();
}

void LevelManagerController::Initialize() {
    Engine::SceneObject& object = GetSceneObject();
    if (_baseType == LevelManagerBaseType::Scenes) {
        // The lookup runs only when the typed handle is empty; if the component is missing too,
        // Current() becomes null.
        if (!_sceneBasedLevelManager) _sceneBasedLevelManager = object.GetComponent<SceneBasedLevelManager>();
        _current = _sceneBasedLevelManager.Get();
        return;
    }
    if (!_prefabBasedLevelManager) _prefabBasedLevelManager = object.GetComponent<PrefabBasedLevelManager>();
    _current = _prefabBasedLevelManager.Get();
}

} // namespace Infrastructure
