#include "game/shell/PrefabBasedLevelManager.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/Level.h"
#include "game/shell/PrefabBasedLevelHolder.h"

namespace Infrastructure {

namespace {

// Levels() returns a reference, so the empty answer needs storage that outlives the call.
const std::vector<std::string> kNoLevels;

} // namespace

void PrefabBasedLevelManager::Setup(std::shared_ptr<const PrefabsContainer> container,
                                    PrefabBasedLevelHolder* levelParent) {
    _prefabsContainer = std::move(container);
    _levelParent = levelParent;
}

const std::vector<std::string>& PrefabBasedLevelManager::Levels() const {
    return _prefabsContainer ? _prefabsContainer->Levels() : kNoLevels;
}

bool PrefabBasedLevelManager::LevelRandomizer() const {
    return _prefabsContainer && _prefabsContainer->LevelRandomizerAfterAllLevelsCompleted();
}

void PrefabBasedLevelManager::LoadLevel() {
    UnloadLevel(false);
    _currentLevelIndex = Statistics::CurrentLevelIndex();
    // The debug template need not appear in the level list, and here the stored index is kept
    // unclamped.
    if (_prefabsContainer && _prefabsContainer->IsDebug()) {
        CreateLevel(_prefabsContainer->DebugLevel());
        return;
    }
    const std::vector<std::string>& levels = Levels();
    // This has to come before the clamp: an empty list would give it an upper bound of -1, below
    // its lower bound of 0.
    if (levels.empty()) {
        Engine::Log::Error("[LevelManager] The prefabs container lists no levels.");
        return;
    }
    // Clamped for this load only: the stored index stays as it was written.
    _currentLevelIndex = std::clamp(_currentLevelIndex, 0, static_cast<int>(levels.size()) - 1);
    CreateLevel(levels[static_cast<size_t>(_currentLevelIndex)]);
}

void PrefabBasedLevelManager::LoadLevel(int id) {
    const std::vector<std::string>& levels = Levels();
    if (id < 0 || id >= static_cast<int>(levels.size())) {
        Engine::Log::Error(Engine::Format("[LevelManager] There is no level {0}; the prefabs container lists {1}.", id,
                                          levels.size()));
        return;
    }
    UnloadLevel(false);
    // The manager's own index follows, so a completion of this level advances from it.
    _currentLevelIndex = id;
    CreateLevel(levels[static_cast<size_t>(id)]);
}

void PrefabBasedLevelManager::UnloadLevel(bool /*editor*/) {
    _levelLoading.Disconnect();
    UnsubscribeFromLevelOutcome();
    Level* level = _currentLevel.Get();
    _currentLevel.Reset();
    // At once, so what the old level saves on destruction is written before the new level reads it.
    if (level) GetWorld().DestroyImmediate(level->GetSceneObject());
}

void PrefabBasedLevelManager::CreateLevel(const std::string& templateName) {
    Engine::Transform* parent = _levelParent ? &_levelParent->GetTransform() : nullptr;
    Engine::SceneObject* created = GetWorld().Instantiate(templateName, parent);
    if (!created) {
        Engine::Log::Error(Engine::Format("[LevelManager] The level template \"{0}\" could not be created.", templateName));
        return;
    }
    if (parent) created->GetTransform().SetPosition(parent->GetPosition());
    Level* level = created->GetComponent<Level>();
    if (!level) {
        Engine::Log::Error(Engine::Format("[LevelManager] The level template \"{0}\" has no Level on its root.", templateName));
        GetWorld().DestroyImmediate(*created);
        return;
    }
    _currentLevel = level;
    _levelLoading = level->OnLevelLoaded.Connect(this, &PrefabBasedLevelManager::CurrentLevelLoaded);
}

// The level lives under its holder, not under the manager: a manager that goes while its level
// is still loading must not hear that level's first frame.
void PrefabBasedLevelManager::OnDestroy() {
    _levelLoading.Disconnect();
    LevelManagerBase::OnDestroy();
}

void PrefabBasedLevelManager::CurrentLevelLoaded() {
    _levelLoading.Disconnect();
    SubscribeToLevelOutcome();
    NotifyOnLevelLoaded();
}

// Keeps the outcome subscription, which lasts until UnloadLevel.
void PrefabBasedLevelManager::LevelLosing() { NotifyOnLevelNotPassed(); }

} // namespace Infrastructure
