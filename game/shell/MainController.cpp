/*
 * Connects the level manager's events and the interface's clicks to the flow of play. Start finds
 * both partners, subscribes to them and loads the first level. A completion or a loss is only
 * celebrated or reported here; what follows waits for the player's click. Continue and restart
 * both save the resources and then go through ReloadAfterInterstitial, where _levelLoadPending
 * turns repeats away until LevelLoaded clears it.
 */
#include "game/shell/MainController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/MyVibration.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "game/services/rateus/RateUsManager.h"
#include "game/shell/Level.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/PlayerSpawner.h"
#include "game/shell/SceneUI.h"

namespace Infrastructure {

using Zorvane::Scripts::MyAds::MyAdsManager;
using Zorvane::Scripts::MyAnalytics::MyAnalyticsManager;
using Zorvane::Scripts::RateUsPopUp::RateUsManager;

void MainController::Setup(const Parts& parts) {
    _sceneUI = parts.sceneUI;
    _levelManagerController = parts.levelManagerController;
    _fireworksParticleSystem = parts.fireworksParticleSystem;
}

void MainController::Awake() { GetWorld().GetTime().targetFrameRate = kTargetFrameRate; }

void MainController::Start() {
    Engine::World& world = GetWorld();
    if (!_levelManagerController) _levelManagerController = world.FindFirstObjectOfType<LevelManagerController>();
    if (!_sceneUI) _sceneUI = world.FindFirstObjectOfType<UI::SceneUI>();
    LevelManagerController* controller = _levelManagerController.Get();
    UI::SceneUI* sceneUI = _sceneUI.Get();
    if (!controller || !sceneUI) {
        Engine::Log::Warning("[MainController] No level manager controller or scene interface in the scene: no level is loaded.");
        return;
    }
    controller->Initialize();
    LevelManagerBase* manager = controller->Current();
    if (!manager) {
        Engine::Log::Error("[MainController] The level manager controller has no level manager.");
        return;
    }
    _manager = manager;
    // Connected before sceneUI->Init receives the controller, which keeps these handlers ahead of
    // the interface's on the manager's events.
    Listen(manager->OnLevelLoaded, this, &MainController::LevelLoaded);
    Listen(manager->OnLevelCompleted, this, &MainController::LevelCompleted);
    Listen(manager->OnLevelNotPassed, this, &MainController::LevelNotPassed);
    sceneUI->Init(*controller);
    Listen(sceneUI->OnTapToPlayClicked, this, &MainController::StartLevel);
    Listen(sceneUI->OnRestartInGameClicked, this, &MainController::RestartInGame);
    Listen(sceneUI->OnContinueClicked, this, &MainController::NextLevel);
    Listen(sceneUI->OnRestartOnLoseClicked, this, &MainController::RestartOnLose);
    // Comes last because OnLevelLoaded may be raised before LoadLevel returns, and a handler
    // connected afterwards would miss the first level.
    manager->LoadLevel();
}

LevelManagerBase* MainController::Manager() const { return _manager.Get(); }

Level* MainController::CurrentLevel() const {
    LevelManagerBase* manager = Manager();
    return manager ? manager->CurrentLevel() : nullptr;
}

void MainController::LevelLoaded() {
    // No other place clears the mark, so after a continue or restart the next one is accepted only
    // once a level has reported that it loaded.
    _levelLoadPending = false;
    if (Engine::ParticleSystem* fireworks = _fireworksParticleSystem.Get()) {
        fireworks->Stop();
        fireworks->GetSceneObject().SetActive(false);
    }
    MyAnalyticsManager::LevelStart(std::to_string(Statistics::CurrentLevelIndex()), "default", "easy");
}

void MainController::StartLevel() {
    if (Level* level = CurrentLevel()) level->StartGameProcess();
}

void MainController::LevelNotPassed() {
    MyVibration::Haptic(MyHapticTypes::Selection);
    MyAnalyticsManager::LevelFailed(0, 0);
}

// A loss keeps the level instance: unlike continue and restart, this path neither reloads nor
// shows an advertisement. ResumeAfterLoss does nothing in the base manager, so its effect depends
// on the derived one.
void MainController::RestartOnLose() {
    LevelManagerBase* manager = Manager();
    Level* level = CurrentLevel();
    if (!manager || !level) return;
    manager->ResumeAfterLoss();
    if (PlayerSpawner* spawner = level->GetPlayerSpawner()) spawner->ReturnToHome();
}

void MainController::LevelCompleted() {
    if (Engine::ParticleSystem* fireworks = _fireworksParticleSystem.Get()) {
        // LevelLoaded switched this object off, so it has to be active again before Play. The
        // IsPlaying test leaves alone an effect that already started on activation.
        fireworks->GetSceneObject().SetActive(true);
        if (!fireworks->IsPlaying()) fireworks->Play();
    }
    RateUsManager::IncreaseNumberOfSessions();
    MyVibration::Haptic(MyHapticTypes::Selection);
    MyAnalyticsManager::LevelWin(0);
}

void MainController::NextLevel() {
    Gameplay::Resources::ResourceHandler::SaveData();
    // The index already moved on when the level was completed.
    ReloadAfterInterstitial(kNextLevelPlace);
}

void MainController::RestartInGame() {
    Level* level = CurrentLevel();
    // While LevelStarted() is false the click is dropped whole: nothing is saved, reported or
    // shown.
    if (!level || !level->LevelStarted()) return;
    Gameplay::Resources::ResourceHandler::SaveData();
    MyAnalyticsManager::LevelRestart(true);
    ReloadAfterInterstitial(kRestartPlace);
}

void MainController::ReloadAfterInterstitial(const char* placeName) {
    // A second tap before the advertisement's continuation would load the level twice.
    if (_levelLoadPending) return;
    // Set before the advertisement call, since the continuation may run inside it. Set afterwards,
    // the mark would undo the clearing done by LevelLoaded and block each later reload.
    _levelLoadPending = true;
    // The continuation may outlive this component, so it holds a handle in place of a bare pointer
    // and loads nothing once the controller or its manager is gone.
    Engine::Ref<MainController> self(this);
    MyAdsManager::InterstitialShow(
        [self] {
            MainController* controller = self.Get();
            LevelManagerBase* manager = controller ? controller->Manager() : nullptr;
            // One call serves both buttons because it loads the stored index. Without the
            // randomizer, completing index 3 of 10 has already stored 4, so continue builds level
            // 4; a restart during level 3 finds 3 still stored and builds it anew.
            if (manager) manager->LoadLevel();
        },
        placeName, false);
}

} // namespace Infrastructure
