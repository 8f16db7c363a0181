/*
 * Wires a button to the panel's EnableWindow, or switches its own object off when it is not
 * enabled.
 */
#include "game/shell/devtools/DevPanelButton.h"

#include "engine/core/SceneObject.h"
#include "game/shell/devtools/DevPanelWindow.h"
#include "game/ui/MyButton.h"

namespace Infrastructure::DevTools {

void DevPanelButton::Setup(UI::Buttons::MyButton* button, DevPanelWindow* devPanelWindow, bool isEnable) {
    _button = button;
    _devPanelWindow = devPanelWindow;
    _isEnable = isEnable;
}

void DevPanelButton::Awake() {
    if (!_isEnable) {
        GetSceneObject().SetActive(false);
        return;
    }
    // With no button passed to Setup, the one on the same object is used; with neither, nothing is
    // connected.
    if (!_button) _button = GetComponent<UI::Buttons::MyButton>();
    if (UI::Buttons::MyButton* button = _button.Get()) {
        Listen(button->OnClick, [this] {
            if (DevPanelWindow* panel = _devPanelWindow.Get()) panel->EnableWindow();
        });
    }
}

} // namespace Infrastructure::DevTools
