/*
 * Keeps the list of buildable scenes and carries out loads and unloads in the order they were
 * requested. Requests are only queued when made; ProcessPending performs them and then signals
 * each one's operation, so a scene is not torn down in the middle of the call that asked for it.
 * The loaded list, in load order, and the active scene change only while requests are processed.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Engine {

int SceneManager::AddToBuildList(std::string name, std::string path, std::function<void(World&)> build) {
    SceneInfo info;
    // The index is the position the entry is about to take: the first scene gets 0, the second 1.
    // Lookups by index rely on this.
    info.buildIndex = static_cast<int>(_buildList.size());
    info.name = std::move(name);
    info.path = std::move(path);
    info.build = std::move(build);
    _buildList.push_back(std::move(info));
    return _buildList.back().buildIndex;
}

const SceneInfo* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) return nullptr;
    return &_buildList[static_cast<size_t>(buildIndex)];
}

int SceneManager::GetBuildIndexByName(const std::string& name) const {
    for (const SceneInfo& info : _buildList) {
        if (info.name == name) return info.buildIndex;
    }
    return kNoScene;
}

bool SceneManager::IsLoaded(int buildIndex) const {
    return std::find(_loaded.begin(), _loaded.end(), buildIndex) != _loaded.end();
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadSceneAsync(buildIndex, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!GetSceneByBuildIndex(buildIndex)) {
        Log::Error(Format("[SceneManager] Scene with build index {0} is not in the build list.", buildIndex));
        return operation;
    }
    _pending.push_back({Request::Kind::Load, buildIndex, mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    // The mode is a filler that Unload never reads. The index is not checked until processing, so
    // an unload queued right after a load of the same scene finds it loaded.
    _pending.push_back({Request::Kind::Unload, buildIndex, LoadSceneMode::Additive, operation});
    return operation;
}

void SceneManager::ProcessPending() {
    if (_pending.empty()) return;
    _running.clear();
    // Swapping leaves _pending empty for requests made by scene builds or completion handlers. If
    // building scene 2 requests scene 3, that load waits for the next call and the loop's
    // container is left untouched.
    _running.swap(_pending);
    for (Request& request : _running) {
        if (request.kind == Request::Kind::Load) {
            Load(request.buildIndex, request.mode);
        } else {
            Unload(request.buildIndex);
        }
        // Progress and isDone are set before the event is raised, so handlers see a finished
        // operation. Done means processed, not successful: a build error caught in Load still ends
        // up here.
        request.operation->progress = 1.0f;
        request.operation->isDone = true;
        request.operation->completed.Raise(*request.operation);
    }
    _running.clear();
}

void SceneManager::Load(int buildIndex, LoadSceneMode mode) {
    const SceneInfo* info = GetSceneByBuildIndex(buildIndex);
    if (!info) return;
    if (mode == LoadSceneMode::Single) {
        // The old scenes are gone before the new one is built, so what they save on destruction is read fresh.
        for (int loaded : _loaded) _world.DestroyScene(loaded);
        _world.DestroyScene(kNoScene);
        _loaded.clear();
        // Destruction is carried through here, before the build below starts.
        _world.ProcessDestroyQueues();
        _world.ReleaseDestroyed();
        _activeScene = buildIndex;
    }
    if (!IsLoaded(buildIndex)) _loaded.push_back(buildIndex);
    // An additive load takes over as active only when no scene is. With scene 1 active, adding 3
    // leaves 1 active.
    if (_activeScene == kNoScene) _activeScene = buildIndex;

    const int previousBuilding = _buildingScene;
    _buildingScene = buildIndex;
    try {
        _world.BuildDeferred([&]() -> SceneObject* {
            if (info->build) info->build(_world);
            return nullptr;
        }, nullptr);
    } catch (const AuthoringError& error) {
        _world.ReportAuthoringFault(error.what());
    } catch (const std::exception& error) {
        Log::Error(Format("[SceneManager] Scene '{0}' failed to load: {1}", info->name, error.what()));
    }
    // Reached after either catch as well, so a failed build does not leave its index behind as the
    // scene being built.
    _buildingScene = previousBuilding;
}

void SceneManager::Unload(int buildIndex) {
    if (!IsLoaded(buildIndex)) return;
    _world.DestroyScene(buildIndex);
    _loaded.erase(std::remove(_loaded.begin(), _loaded.end(), buildIndex), _loaded.end());
    // The most recently loaded remaining scene takes over: with 1, 4, 2 loaded and 4 active,
    // unloading 4 makes 2 active.
    if (_activeScene == buildIndex) _activeScene = _loaded.empty() ? kNoScene : _loaded.back();
}

} // namespace Engine
