/*
 * Opens and closes a window by fading its canvas group, keeping the open flag beside it and
 * telling listeners through events. SetWindowParts must run before Awake, which connects only the
 * close buttons it finds in the list. Close buttons go through the virtual Close, so a derived
 * window's override runs for them too.
 */
#include "game/ui/windows/InGameWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/MyButton.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI::Windows {

using Extensions::CanvasGroupExtension;

void InGameWindow::SetWindowParts(Engine::UI::CanvasGroup* canvasGroup, std::vector<Buttons::MyButton*> closeButtons,
                                  float openDuration, float closeDuration) {
    _canvasGroup = canvasGroup;
    _closeButtons.clear();
    for (Buttons::MyButton* button : closeButtons) _closeButtons.emplace_back(button);
    _openDuration = openDuration;
    _closeDuration = closeDuration;
}

void InGameWindow::Awake() {
    if (!_canvasGroup) _canvasGroup = GetSceneObject().GetComponent<Engine::UI::CanvasGroup>();
    for (const auto& button : _closeButtons) {
        if (Buttons::MyButton* close = button.Get()) Listen(close->OnClick, this, &InGameWindow::CloseClicked);
    }
}

void InGameWindow::Open() {
    // Set before the event, so a listener asking IsOpen already gets true.
    _open = true;
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtension::Show(*group, _openDuration, 0.0f);
    OnAnyOpened.Raise(*this);
}

void InGameWindow::Hide() {
    _open = false;
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtension::Hide(*group, 0.0f, 0.0f);
}

void InGameWindow::Close() {
    // There is no check that the window is open: a call on a closed one raises OnClose again.
    _open = false;
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtension::Hide(*group, _closeDuration, 0.0f);
    OnClose.Raise();
}

void InGameWindow::SetActiveCloseButton(bool active) {
    for (const auto& button : _closeButtons) {
        if (Buttons::MyButton* close = button.Get()) close->GetSceneObject().SetActive(active);
    }
}

} // namespace UI::Windows
