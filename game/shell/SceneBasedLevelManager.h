#pragma once
// The level manager whose levels are scenes of the build list, listed by the scenes container and
// loaded additively beside the game scene; the old level scene is unloaded first, in the same
// frame's scene requests, so its objects are gone before the new scene's objects are built.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/SceneReference.h"
#include "game/shell/ScenesContainer.h"

namespace Engine {
class AsyncOperation;
}

namespace Infrastructure {

class SceneBasedLevelManager : public LevelManagerBase {
public:
    static constexpr char kNoLevelError[] = "Не найден компонент Level на подгружаемой сцене.";

    // The pending load of the current level scene, and who hears its progress (0 to 1) each frame.
    static inline std::shared_ptr<Engine::AsyncOperation> AsyncOperationBasedOnCurrentLevelScene;
    static inline std::function<void(float)> OnSceneChangeProgressChanged;

    // Before the first load; the container's build indices are looked up in the world's build list.
    void Setup(std::shared_ptr<ScenesContainer> container);

    const std::vector<SceneReference>& Scenes() const;

    void LoadLevel() override;
    void LoadLevel(int id) override;
    void UnloadLevel(bool editor) override;
    void ResumeAfterLoss() override;

    int LevelCount() const override { return static_cast<int>(Scenes().size()); }
    bool LevelRandomizer() const override;

protected:
    void LevelLosing() override;

private:
    void StartLoading(const SceneReference& scene);
    void SceneLoaded(const Engine::AsyncOperation& operation, int buildIndex);
    Engine::Routine ReportProgress(std::shared_ptr<Engine::AsyncOperation> operation);

    std::shared_ptr<ScenesContainer> _scenesContainer;
    SceneReference _currentSceneReference;
    bool _hasCurrentScene = false;
    Engine::RoutineHandle _progressRoutine;
    Engine::Connection _sceneLoaded;   // the latest load's completion, heard once
};

} // namespace Infrastructure
