#pragma once
// The level windows of the game scene and what the player does in them: it shows the play HUD with
// the tap-to-play prompt when a level is loaded, the losing window on a loss and the victory window
// on a completion, and tells the main controller when the player taps to play, restarts or
// continues. It reaches the level only through the level manager, re-read on every event.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Infrastructure {
class Level;
class LevelManagerBase;
class LevelManagerController;
class LevelProgress;
} // namespace Infrastructure

namespace UI::Windows {
class GameWindow;
class LosingWindow;
class VictoryWindow;
} // namespace UI::Windows

namespace UI {

class SceneUI : public Engine::Component {
public:
    Engine::Event<> OnTapToPlayClicked;
    Engine::Event<> OnRestartInGameClicked;
    Engine::Event<> OnRestartOnLoseClicked;
    Engine::Event<> OnContinueClicked;

    // Before the creation call.
    void Setup(Windows::GameWindow* gameWindow, Windows::VictoryWindow* victoryWindow,
               Windows::LosingWindow* losingWindow);

    Windows::GameWindow* GetGameWindow() const { return _gameWindow.Get(); }
    Windows::VictoryWindow* GetVictoryWindow() const { return _victoryWindow.Get(); }
    Windows::LosingWindow* GetLosingWindow() const { return _losingWindow.Get(); }
    // "game", "victory", "losing" or "none": the window the player is looking at.
    std::string_view ShownWindow() const;

    // Wires the windows' buttons, the prompt and the manager's events, then hides all three windows.
    void Init(Infrastructure::LevelManagerController& levelManagerController);
    // Sets the three window objects active or inactive (the interface switch of the developer tools).
    void SetActiveAllWindow(bool active);

    void OnDestroy() override;

private:
    Infrastructure::LevelManagerBase* Manager() const;
    void LevelLoaded();
    void LevelCompleted();
    void LevelNotPassed();
    void TapToPlay();
    void RestartInGame();
    void RestartOnLose();
    void Continue();
    void ProgressUpdated(const Infrastructure::LevelProgress& progress);
    void ListenToProgress();

    Engine::Ref<Windows::GameWindow> _gameWindow;
    Engine::Ref<Windows::VictoryWindow> _victoryWindow;
    Engine::Ref<Windows::LosingWindow> _losingWindow;
    Engine::Ref<Infrastructure::LevelManagerController> _levelManagerController;
    Engine::Ref<Infrastructure::LevelManagerBase> _manager;
    Engine::ConnectionSet _initConnections;   // the prompt, the buttons and the manager, wired by Init
    Engine::Connection _progressUpdated;      // the loaded level's progress
};

} // namespace UI
