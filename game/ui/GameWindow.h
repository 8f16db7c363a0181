#pragma once
// The play HUD over a level: the "LEVEL {0}" title that fades away once play starts, the level's
// progress bar, the restart and settings buttons, and the tap-to-play prompt. RESTART asks first
// when the window has a confirmation card; OnRestartConfirmed says the player wants the level rebuilt.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/CanvasBasedWindow.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Infrastructure {
class LevelProgress;
} // namespace Infrastructure

namespace UI {
class ActionToPlay;
}

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class RestartConfirmation;

class GameWindow : public CanvasBasedWindow {
public:
    static constexpr char kLevelText[] = "LEVEL {0}";
    static constexpr float kLevelTextFadeDuration = 0.25f;

    struct Parts {
        Engine::UI::Text* currentLevelText = nullptr;
        Engine::UI::Image* progressImage = nullptr;   // a filled image
        Buttons::MyButton* restartButton = nullptr;
        Buttons::MyButton* settingsButton = nullptr;
        ActionToPlay* actionToPlay = nullptr;
        RestartConfirmation* restartConfirmation = nullptr;   // none: RESTART rebuilds at once
    };
    struct Settings {
        float hideLevelTextInterval = 1.0f;   // seconds after the tap before the title fades
        bool blockedControl = false;          // only a tap on the prompt starts the level
        float hideViewTime = 0.5f;            // seconds of the prompt's fade
    };
    Engine::Event<> OnRestartConfirmed;

    // Before the creation call.
    void Setup(const Parts& parts, const Settings& settings);

    Buttons::MyButton* RestartButton() const { return _restartButton.Get(); }
    Buttons::MyButton* SettingsButton() const { return _settingsButton.Get(); }
    ActionToPlay* GetActionToPlay() const { return _actionToPlay.Get(); }
    RestartConfirmation* GetRestartConfirmation() const { return _restartConfirmation.Get(); }
    Engine::UI::Text* CurrentLevelText() const { return _currentLevelText.Get(); }
    Engine::UI::Image* ProgressImage() const { return _progressImage.Get(); }

    // The window's show or hide with its buttons; when the window is enabled, the title shows the
    // player level again, opaque, and the progress starts empty.
    void Enable(bool value, float delay, float duration) override;
    // Waits the interval, then fades the title out.
    void HideLevelText();
    void SetProgress(const Infrastructure::LevelProgress& progress);

    void Awake() override;

private:
    void RestartClicked();
    void RestartConfirmed() { OnRestartConfirmed.Raise(); }
    Engine::Routine HideLevelTextAfterInterval();
    void ShowLevelText();

    Engine::Ref<Engine::UI::Text> _currentLevelText;
    Engine::Ref<Engine::UI::Image> _progressImage;
    Engine::Ref<Buttons::MyButton> _restartButton;
    Engine::Ref<Buttons::MyButton> _settingsButton;
    Engine::Ref<ActionToPlay> _actionToPlay;
    Engine::Ref<RestartConfirmation> _restartConfirmation;
    Settings _settings;
    Engine::RoutineHandle _hideLevelTextRoutine;
};

} // namespace UI::Windows
