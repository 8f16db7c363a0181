#pragma once
// The build list of scenes and their loading: single (replacing every scene object that is not
// kept across loads) or additive, at once or as an asynchronous operation with progress.
// Requests take effect at the start of the next frame, strictly in request order, so an unload
// and a reload of the same scene back to back work.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class World;

enum class LoadSceneMode { Single, Additive };

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    std::string path;
    std::function<void(World&)> build;   // creates the scene's objects
};

// A pending load or unload. Progress is 0 until it runs, then 1 with isDone set.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    Event<AsyncOperation&> completed;
};

class SceneManager {
public:
    static constexpr int kNoScene = -1;
    static constexpr int kPersistentScene = -2;   // objects kept across scene loads

    explicit SceneManager(World& world) : _world(world) {}

    int AddToBuildList(std::string name, std::string path, std::function<void(World&)> build);
    int SceneCountInBuildSettings() const { return static_cast<int>(_buildList.size()); }
    const SceneInfo* GetSceneByBuildIndex(int buildIndex) const;
    // -1 when the name is not in the build list.
    int GetBuildIndexByName(const std::string& name) const;

    int GetActiveSceneIndex() const { return _activeScene; }
    bool IsLoaded(int buildIndex) const;
    const std::vector<int>& LoadedScenes() const { return _loaded; }

    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    // The scene an object created now belongs to: the one being built, else the active one.
    int SceneForNewObjects() const { return _buildingScene != kNoScene ? _buildingScene : _activeScene; }

    // Runs every pending request; the world calls it at the start of a frame.
    void ProcessPending();
    bool HasPending() const { return !_pending.empty(); }

private:
    struct Request {
        enum class Kind { Load, Unload } kind = Kind::Load;
        int buildIndex = kNoScene;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;
    };

    void Load(int buildIndex, LoadSceneMode mode);
    void Unload(int buildIndex);

    World& _world;
    std::vector<SceneInfo> _buildList;
    std::vector<int> _loaded;
    std::vector<Request> _pending;
    std::vector<Request> _running;
    int _activeScene = kNoScene;
    int _buildingScene = kNoScene;
};

} // namespace Engine
