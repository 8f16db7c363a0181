/*
 * Keeps one level manager of the configured kind on the object and answers questions about the
 * running level through it. Awake settles the choice: it adds the wanted manager if the object
 * lacks it, destroys one of the other kind and records the result in _current. Initialize reads
 * that choice again without adding or removing anything. The level queries walk from _current to
 * the level and its spawner, and give null or false as soon as one link is absent.
 */
#include "game/shell/LevelManagerController.h"

#include "engine/core/World.h"
#include "game/shell/Level.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/PlayerSpawner.h"
#include "game/shell/PrefabBasedLevelManager.h"
#include "game/shell/SceneBasedLevelManager.h"

namespace Infrastructure {

void LevelManagerController::Awake() {
    // The static holds one value for all instances, so the controller that woke last decides what
    // it reads.
    BaseType = _baseType;
    Engine::SceneObject& object = GetSceneObject();
    auto* sceneBased = object.GetComponent<SceneBasedLevelManager>();
    auto* prefabBased = object.GetComponent<PrefabBasedLevelManager>();
    if (_baseType == LevelManagerBaseType::Scenes) {
        if (!sceneBased) sceneBased = &object.AddComponent<SceneBasedLevelManager>();
        _current = sceneBased;
        _sceneBasedLevelManager = sceneBased;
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
        // An unset or dead handle is looked up again but no manager is created, so _current ends
        // up null when the object has none of this kind; callers have to test Current().
        if (!_sceneBasedLevelManager) _sceneBasedLevelManager = object.GetComponent<SceneBasedLevelManager>();
        _current = _sceneBasedLevelManager.Get();
        return;
    }
    if (!_prefabBasedLevelManager) _prefabBasedLevelManager = object.GetComponent<PrefabBasedLevelManager>();
    _current = _prefabBasedLevelManager.Get();
}

// The event is a member of the manager, so the returned pointer must not be kept longer than that
// manager lives.
Engine::Event<>* LevelManagerController::LevelLoadedEvent() {
    LevelManagerBase* manager = Current();
    return manager ? &manager->OnLevelLoaded : nullptr;
}

bool LevelManagerController::HasLevel() const {
    const LevelManagerBase* manager = Current();
    return manager && manager->CurrentLevel();
}

namespace {

PlayerSpawner* SpawnerOf(const LevelManagerBase* manager) {
    Level* level = manager ? manager->CurrentLevel() : nullptr;
    return level ? level->GetPlayerSpawner() : nullptr;
}

} // namespace

Engine::SceneObject* LevelManagerController::LevelCharacter() const {
    PlayerSpawner* spawner = SpawnerOf(Current());
    return spawner ? spawner->Character() : nullptr;
}

Engine::Component* LevelManagerController::LevelPetOwner() const {
    PlayerSpawner* spawner = SpawnerOf(Current());
    return spawner ? spawner->PetOwnerComponent() : nullptr;
}

} // namespace Infrastructure
