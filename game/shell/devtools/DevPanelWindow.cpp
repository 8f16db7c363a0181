/*
 * Shows and hides the panel through its CanvasGroup alone, leaving the object itself active. Awake
 * gathers the options, OnEnable listens to them and OnDisable stops listening, so Awake has to
 * come first. A change raised by an option reaches OptionChanged, which decides whether to hide
 * the panel.
 */
#include "game/shell/devtools/DevPanelWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/devtools/DevOption.h"
#include "game/ui/MyButton.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace Infrastructure::DevTools {

void DevPanelWindow::Setup(UI::Buttons::MyButton* closeButton, Engine::UI::CanvasGroup* canvasGroup) {
    _closeButton = closeButton;
    _canvasGroup = canvasGroup;
}

bool DevPanelWindow::IsShown() const {
    const Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    // The alpha is the only record of the state, so changing it from elsewhere also changes this
    // answer.
    return group && group->GetAlpha() > 0.0f;
}

void DevPanelWindow::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (UI::Buttons::MyButton* close = _closeButton.Get()) Listen(close->OnClick, [this] { DisableWindow(); });
    for (DevOption* option : GetSceneObject().GetComponentsInChildren<DevOption>(true)) _devOptions.emplace_back(option);
}

void DevPanelWindow::OnEnable() {
    for (const Engine::Ref<DevOption>& option : _devOptions) {
        if (DevOption* target = option.Get()) {
            // The connections go into a set that OnDisable empties; otherwise enabling the panel
            // again would connect each option twice.
            _optionConnections.Add(target->OnPropertyChanged.Connect([this](DevOption& changed) { OptionChanged(changed); }));
        }
    }
}

void DevPanelWindow::OnDisable() { _optionConnections.DisconnectAll(); }

void DevPanelWindow::Start() { DisableWindow(); }

void DevPanelWindow::OptionChanged(DevOption& option) {
    if (option.NeedToHideDevPanel()) DisableWindow();
}

void DevPanelWindow::EnableWindow() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) Extensions::CanvasGroupExtension::Set(*group, 1.0f, true, true);
}

void DevPanelWindow::DisableWindow() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) {
        // Input is turned off along with the alpha, since an invisible panel could otherwise still
        // take clicks.
        Extensions::CanvasGroupExtension::Set(*group, 0.0f, false, false);
    }
}

} // namespace Infrastructure::DevTools
