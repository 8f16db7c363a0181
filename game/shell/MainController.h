#pragma once
// The game scene's controller: it fixes the frame rate, loads the current level through the level
// manager, and answers the level's outcome and the player's choices in the level windows: tap to
// play starts the level, a loss sends the character home, a completion celebrates and advances,
// and continue or restart rebuild the level after an interstitial advertisement. Its handlers run
// before the interface's on every manager event.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace UI {
class SceneUI;
}

namespace Infrastructure {

class Level;
class LevelManagerBase;
class LevelManagerController;

class MainController : public Engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr char kNextLevelPlace[] = "Next Level";
    static constexpr char kRestartPlace[] = "Restart";

    struct Parts {
        UI::SceneUI* sceneUI = nullptr;
        LevelManagerController* levelManagerController = nullptr;
        Engine::ParticleSystem* fireworksParticleSystem = nullptr;   // optional
    };
    // Before the first frame; parts left null are looked up in the scene then.
    void Setup(const Parts& parts);

    LevelManagerController* GetLevelManagerController() const { return _levelManagerController.Get(); }
    UI::SceneUI* GetSceneUI() const { return _sceneUI.Get(); }
    // A continue or restart asked for a new level that has not been loaded yet.
    bool IsLevelLoadPending() const { return _levelLoadPending; }

    void Awake() override;
    void Start() override;

private:
    LevelManagerBase* Manager() const;
    Level* CurrentLevel() const;
    void ReloadAfterInterstitial(const char* placeName);

    void LevelLoaded();
    void LevelCompleted();
    void LevelNotPassed();
    void StartLevel();
    void RestartInGame();
    void RestartOnLose();
    void NextLevel();

    Engine::Ref<UI::SceneUI> _sceneUI;
    Engine::Ref<LevelManagerController> _levelManagerController;
    Engine::Ref<Engine::ParticleSystem> _fireworksParticleSystem;
    Engine::Ref<LevelManagerBase> _manager;   // the one Start found
    bool _levelLoadPending = false;
};

} // namespace Infrastructure
