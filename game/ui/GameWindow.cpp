/*
 * Runs the play HUD by passing calls on to its parts, where a part left unset is skipped. Setup
 * has to come before Awake, which reads the parts to hook up the buttons and the prompt. Enable
 * brings the title back and HideLevelText starts its delayed fade; both go through one routine
 * handle, so a new request replaces a pending one.
 */
#include "game/ui/GameWindow.h"

#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/Helper.h"
#include "game/infrastructure/LevelProgress.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/ui/ActionToPlay.h"
#include "game/ui/MyButton.h"
#include "game/ui/RestartConfirmation.h"

namespace UI::Windows {

void GameWindow::Setup(const Parts& parts, const Settings& settings) {
    _currentLevelText = parts.currentLevelText;
    _progressImage = parts.progressImage;
    _restartButton = parts.restartButton;
    _settingsButton = parts.settingsButton;
    _actionToPlay = parts.actionToPlay;
    _restartConfirmation = parts.restartConfirmation;
    _settings = settings;
}

void GameWindow::Awake() {
    // The base goes first so that the canvas and its group are set before anything here uses the
    // window.
    CanvasBasedWindow::Awake();
    if (ActionToPlay* prompt = _actionToPlay.Get()) prompt->Init(_settings.blockedControl, _settings.hideViewTime);
    Utils::Helper::GetWait(_settings.hideLevelTextInterval);
    if (Buttons::MyButton* restart = _restartButton.Get()) Listen(restart->OnClick, this, &GameWindow::RestartClicked);
    if (RestartConfirmation* confirmation = _restartConfirmation.Get()) {
        Listen(confirmation->OnConfirmed, this, &GameWindow::RestartConfirmed);
    }
}

void GameWindow::RestartClicked() {
    if (RestartConfirmation* confirmation = _restartConfirmation.Get()) {
        confirmation->Ask();
    } else {
        OnRestartConfirmed.Raise();
    }
}

void GameWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    if (Buttons::MyButton* settings = _settingsButton.Get()) settings->Toggle(value, false);
    if (Buttons::MyButton* restart = _restartButton.Get()) restart->Toggle(value, false);
    // Closed on a show as well as on a hide, so a question left open does not carry over into the
    // next level.
    if (RestartConfirmation* confirmation = _restartConfirmation.Get()) confirmation->Close();
    if (!IsEnabled()) return;
    if (Engine::UI::Text* text = _currentLevelText.Get()) {
        text->SetText(Engine::Format(kLevelText, Infrastructure::Statistics::PlayerLevel()));
    }
    if (Engine::UI::Image* progress = _progressImage.Get()) progress->SetFillAmount(0.0f);
    ShowLevelText();
}

void GameWindow::ShowLevelText() {
    // Both the pending wait and a fade already running must be stopped, or either would make the
    // title transparent again after it is set to white.
    StopRoutine(_hideLevelTextRoutine);
    Engine::UI::Text* text = _currentLevelText.Get();
    if (!text) return;
    Engine::Tweens::Kill(text);
    text->SetColor(Engine::Color::White);
}

void GameWindow::HideLevelText() {
    // A second call during the wait starts the interval over.
    StopRoutine(_hideLevelTextRoutine);
    _hideLevelTextRoutine = StartRoutine(HideLevelTextAfterInterval());
}

Engine::Routine GameWindow::HideLevelTextAfterInterval() {
    co_await Utils::Helper::GetWait(_settings.hideLevelTextInterval);
    // The title is fetched only after the wait, since it may have been destroyed meanwhile. With
    // the default settings the fade starts 1.0 s after the call and ends at 1.25 s.
    Engine::UI::Text* text = _currentLevelText.Get();
    if (!text) co_return;
    Engine::Tweens::Color(*text, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f), kLevelTextFadeDuration);
}

void GameWindow::SetProgress(const Infrastructure::LevelProgress& progress) {
    if (Engine::UI::Image* image = _progressImage.Get()) image->SetFillAmount(progress.Progress());
}

} // namespace UI::Windows
