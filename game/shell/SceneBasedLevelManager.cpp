/*
 * Turns a level index into an additive scene load and reports the level once its scene is there.
 * Both LoadLevel overloads unload the current scene and pass the chosen one to StartLoading, which
 * starts a progress routine and listens for completion. SceneLoaded then finds the scene's Level,
 * subscribes to its outcome and notifies listeners. The static operation pointer marks the latest
 * load, and completions of other loads are dropped against it.
 */
#include "game/shell/SceneBasedLevelManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/Level.h"

namespace Infrastructure {

namespace {

// Lets Scenes return a reference even when there is no container.
const std::vector<SceneReference> kNoScenes;

} // namespace

void SceneBasedLevelManager::Setup(std::shared_ptr<ScenesContainer> container) {
    _scenesContainer = std::move(container);
    if (_scenesContainer) {
        // Build indices are resolved before GetScenes runs on the container.
        _scenesContainer->Resolve(GetWorld().Scenes());
        _scenesContainer->GetScenes();
    }
}

const std::vector<SceneReference>& SceneBasedLevelManager::Scenes() const {
    return _scenesContainer ? _scenesContainer->SceneFields() : kNoScenes;
}

bool SceneBasedLevelManager::LevelRandomizer() const {
    return _scenesContainer && _scenesContainer->LevelRandomizerAfterAllLevelsCompleted();
}

void SceneBasedLevelManager::LoadLevel() {
    UnloadLevel(false);
    const std::vector<SceneReference>& scenes = Scenes();
    _currentLevelIndex = Statistics::CurrentLevelIndex();
    // Past either end the stored index starts over at the first scene.
    if (_currentLevelIndex > static_cast<int>(scenes.size()) - 1 || _currentLevelIndex < 0) {
        // The reset is also written to the store. With five scenes, a stored 5 is greater than 4,
        // so both the stored and the current index become 0.
        Statistics::SetCurrentLevelIndex(0);
        _currentLevelIndex = 0;
    }
    if (_scenesContainer && _scenesContainer->IsDebug()) {
        for (const SceneReference& scene : scenes) {
            // The debug scene is matched by its path among the listed scenes, and the current
            // index plays no part in the choice.
            if (scene.path != _scenesContainer->DebugSceneLevel()) continue;
            StartLoading(scene);
            return;
        }
        Engine::Log::Error(Engine::Format("[LevelManager] The debug scene \"{0}\" is not in the build list.",
                                          _scenesContainer->DebugSceneLevel()));
        return;
    }
    if (scenes.empty()) {
        Engine::Log::Error("[LevelManager] The scenes container lists no scene of the build list.");
        return;
    }
    StartLoading(scenes[static_cast<size_t>(_currentLevelIndex)]);
}

void SceneBasedLevelManager::LoadLevel(int id) {
    const std::vector<SceneReference>& scenes = Scenes();
    // Checked before anything is unloaded, so a wrong id leaves the current level running.
    if (id < 0 || id >= static_cast<int>(scenes.size())) {
        Engine::Log::Error(Engine::Format("[LevelManager] There is no level {0}; the scenes container lists {1}.", id,
                                          scenes.size()));
        return;
    }
    UnloadLevel(false);
    // The manager's own index follows, so a completion of this level advances from it.
    _currentLevelIndex = id;
    StartLoading(scenes[static_cast<size_t>(id)]);
}

void SceneBasedLevelManager::UnloadLevel(bool /*editor*/) {
    UnsubscribeFromLevelOutcome();
    _currentLevel.Reset();
    // Without a requested scene there is nothing to unload, so a second call in a row sends no
    // second request.
    if (!_hasCurrentScene) return;
    _hasCurrentScene = false;
    GetWorld().Scenes().UnloadSceneAsync(_currentSceneReference.buildIndex);
}

void SceneBasedLevelManager::StartLoading(const SceneReference& scene) {
    _currentSceneReference = scene;
    // Set when the load is requested, not when it ends, so UnloadLevel also covers a scene that is
    // still loading.
    _hasCurrentScene = true;
    auto operation = GetWorld().Scenes().LoadSceneAsync(scene.buildIndex, Engine::LoadSceneMode::Additive);
    AsyncOperationBasedOnCurrentLevelScene = operation;
    // The previous load's routine is stopped first, so only one routine reports progress.
    StopRoutine(_progressRoutine);
    _progressRoutine = StartRoutine(ReportProgress(operation));

    // The handler holds a checked reference rather than a bare this, because the load can finish
    // after the manager is gone.
    Engine::Ref<SceneBasedLevelManager> self(this);
    const int buildIndex = scene.buildIndex;
    _sceneLoaded = operation->completed.Connect([self, buildIndex](Engine::AsyncOperation& done) {
        SceneBasedLevelManager* manager = self.Get();
        if (!manager) return;
        manager->_sceneLoaded.Disconnect();
        manager->SceneLoaded(done, buildIndex);
    });
}

void SceneBasedLevelManager::SceneLoaded(const Engine::AsyncOperation& operation, int buildIndex) {
    // A load overtaken by a newer one has nothing to report.
    if (AsyncOperationBasedOnCurrentLevelScene.get() != &operation) return;
    Level* found = nullptr;
    for (Level* level : GetWorld().FindObjectsOfType<Level>(true)) {
        // The game scene stays loaded beside the level, so a Level counts only if its scene handle
        // equals the build index that was loaded.
        if (level->GetSceneObject().GetSceneHandle() != buildIndex) continue;
        found = level;
        break;
    }
    if (!found) {
        Engine::Log::Error(kNoLevelError);
        return;
    }
    _currentLevel = found;
    // The current level is set and its outcome subscribed before listeners are told, so they can
    // already read it from the manager.
    SubscribeToLevelOutcome();
    NotifyOnLevelLoaded();
}

Engine::Routine SceneBasedLevelManager::ReportProgress(std::shared_ptr<Engine::AsyncOperation> operation) {
    co_await Engine::EndOfFrame();
    while (true) {
        co_await Engine::EndOfFrame();
        // Progress is reported before the isDone check, so the finished value is sent too.
        if (OnSceneChangeProgressChanged) OnSceneChangeProgressChanged(operation->progress);
        if (operation->isDone) co_return;
    }
}

void SceneBasedLevelManager::LevelLosing() {
    // Once lost, the level's further outcomes go unheard until ResumeAfterLoss subscribes again.
    UnsubscribeFromLevelOutcome();
    NotifyOnLevelNotPassed();
}

void SceneBasedLevelManager::ResumeAfterLoss() {
    // A loss let go of the level; playing on from home must be able to win or lose it again.
    SubscribeToLevelOutcome();
}

} // namespace Infrastructure
