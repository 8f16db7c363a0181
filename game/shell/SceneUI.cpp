/*
 * Switches between the play, victory and losing windows as the level manager reports events, and
 * passes the player's presses on as its own events. Setup supplies the windows, then Init connects
 * buttons, prompt and manager and hides all the windows. After that, LevelLoaded shows the play
 * window and follows the level's progress, while a loss or a completion stops following it and
 * shows a result window. Each window reference is checked before use, so a missing window is
 * passed over.
 */
#include "game/shell/SceneUI.h"

#include "engine/core/SceneObject.h"
#include "game/shell/Level.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/LevelManagerController.h"
#include "game/ui/ActionToPlay.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LosingWindow.h"
#include "game/ui/MyButton.h"
#include "game/ui/VictoryWindow.h"

namespace UI {

namespace {

// Passed as the second and third argument of every Enable call here, so none of them picks values
// of its own.
constexpr float kDefault = -1.0f;

} // namespace

void SceneUI::Setup(Windows::GameWindow* gameWindow, Windows::VictoryWindow* victoryWindow,
                    Windows::LosingWindow* losingWindow) {
    _gameWindow = gameWindow;
    _victoryWindow = victoryWindow;
    _losingWindow = losingWindow;
}

std::string_view SceneUI::ShownWindow() const {
    // The result windows are asked first: if the play window still counts as shown beside one of
    // them, the result window is the answer.
    if (_victoryWindow && _victoryWindow->IsShown()) return "victory";
    if (_losingWindow && _losingWindow->IsShown()) return "losing";
    if (_gameWindow && _gameWindow->IsShown()) return "game";
    return "none";
}

Infrastructure::LevelManagerBase* SceneUI::Manager() const { return _manager.Get(); }

void SceneUI::Init(Infrastructure::LevelManagerController& levelManagerController) {
    // Dropping the old connections first lets Init run again, for example with another controller,
    // without any handler being called twice.
    _initConnections.DisconnectAll();
    _progressUpdated.Disconnect();
    _initConnections += ActionToPlay::OnComplete.Connect([this] { TapToPlay(); });
    if (Windows::GameWindow* game = _gameWindow.Get()) {
        _initConnections += game->OnRestartConfirmed.Connect(this, &SceneUI::RestartInGame);
    }
    // A window may exist without its button, so both are checked before connecting.
    if (Windows::LosingWindow* losing = _losingWindow.Get(); losing && losing->RestartButton()) {
        _initConnections += losing->RestartButton()->OnClick.Connect(this, &SceneUI::RestartOnLose);
    }
    if (Windows::VictoryWindow* victory = _victoryWindow.Get(); victory && victory->ContinueButton()) {
        _initConnections += victory->ContinueButton()->OnClick.Connect(this, &SceneUI::Continue);
    }
    _levelManagerController = &levelManagerController;
    _manager = levelManagerController.Current();
    // Without a current manager the buttons are still wired and the windows hidden, but no level
    // event will arrive until Init is called again.
    if (Infrastructure::LevelManagerBase* manager = _manager.Get()) {
        _initConnections += manager->OnLevelLoaded.Connect(this, &SceneUI::LevelLoaded);
        _initConnections += manager->OnLevelCompleted.Connect(this, &SceneUI::LevelCompleted);
        _initConnections += manager->OnLevelNotPassed.Connect(this, &SceneUI::LevelNotPassed);
    }
    // Hidden last, after the wiring, so the interface starts with no window until LevelLoaded
    // shows the play window.
    if (_gameWindow) _gameWindow->Enable(false, kDefault, kDefault);
    if (_victoryWindow) _victoryWindow->Enable(false, kDefault, kDefault);
    if (_losingWindow) _losingWindow->Enable(false, kDefault, kDefault);
}

void SceneUI::SetActiveAllWindow(bool active) {
    if (_gameWindow) _gameWindow->GetSceneObject().SetActive(active);
    if (_victoryWindow) _victoryWindow->GetSceneObject().SetActive(active);
    if (_losingWindow) _losingWindow->GetSceneObject().SetActive(active);
}

void SceneUI::OnDestroy() {
    // The handlers are bound to this object, so they are disconnected before it goes.
    _initConnections.DisconnectAll();
    _progressUpdated.Disconnect();
}

void SceneUI::LevelLoaded() {
    // Both result windows are hidden whatever came before, since this runs after a first load, a
    // continue and a restart alike.
    if (_losingWindow) _losingWindow->Enable(false, kDefault, kDefault);
    if (_victoryWindow) _victoryWindow->Enable(false, kDefault, kDefault);
    if (Windows::GameWindow* game = _gameWindow.Get()) {
        game->Enable(true, kDefault, kDefault);
        if (ActionToPlay* prompt = game->GetActionToPlay()) prompt->ShowView();
    }
    ListenToProgress();
}

void SceneUI::TapToPlay() {
    if (Windows::GameWindow* game = _gameWindow.Get()) {
        if (ActionToPlay* prompt = game->GetActionToPlay()) prompt->HideView();
        game->HideLevelText();
    }
    // The prompt and level text are put away before listeners hear of the tap.
    OnTapToPlayClicked.Raise();
}

void SceneUI::LevelNotPassed() {
    // Progress is let go first, so the hidden play window gets no further updates.
    _progressUpdated.Disconnect();
    if (_gameWindow) _gameWindow->Enable(false, kDefault, kDefault);
    if (_losingWindow) _losingWindow->Enable(true, kDefault, kDefault);
}

void SceneUI::RestartOnLose() {
    OnRestartOnLoseClicked.Raise();
    // Called directly, without waiting for the manager's event: it hides the losing window and
    // takes up the progress subscription that LevelNotPassed dropped.
    LevelLoaded();
}

void SceneUI::LevelCompleted() {
    _progressUpdated.Disconnect();
    if (_gameWindow) _gameWindow->Enable(false, kDefault, kDefault);
    if (_victoryWindow) _victoryWindow->Enable(true, kDefault, kDefault);
}

// The victory window stays up here; LevelLoaded hides it when the next level is ready.
void SceneUI::Continue() { OnContinueClicked.Raise(); }

void SceneUI::RestartInGame() { OnRestartInGameClicked.Raise(); }

void SceneUI::ProgressUpdated(const Infrastructure::LevelProgress& progress) {
    if (_gameWindow) _gameWindow->SetProgress(progress);
}

void SceneUI::ListenToProgress() {
    // One subscription at a time: a restart after a loss shows the same level again.
    _progressUpdated.Disconnect();
    Infrastructure::LevelManagerBase* manager = Manager();
    Infrastructure::Level* level = manager ? manager->CurrentLevel() : nullptr;
    // With no manager or no level the subscription stays empty and the bar keeps its last value.
    if (!level) return;
    _progressUpdated = level->OnProgressUpdated.Connect(this, &SceneUI::ProgressUpdated);
    // A level shown again (a restart after a loss) keeps what was already done.
    ProgressUpdated(level->Progress());
}

} // namespace UI
