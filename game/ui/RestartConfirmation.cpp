/*
 * Holds one pending question in _asking and shows or hides the card through its canvas group,
 * changing alpha, interactivity and raycast blocking together so that a hidden card can't swallow
 * touches. Awake wires both buttons and hides the card.
 */
#include "game/ui/RestartConfirmation.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/MyButton.h"

namespace UI::Windows {

void RestartConfirmation::Setup(const Parts& parts) {
    _group = parts.group;
    _yesButton = parts.yesButton;
    _noButton = parts.noButton;
}

void RestartConfirmation::Awake() {
    if (Buttons::MyButton* yes = _yesButton.Get()) Listen(yes->OnClick, this, &RestartConfirmation::Confirm);
    if (Buttons::MyButton* no = _noButton.Get()) Listen(no->OnClick, this, &RestartConfirmation::Close);
    Show(false);
}

void RestartConfirmation::Ask() {
    _asking = true;
    Show(true);
}

void RestartConfirmation::Close() {
    _asking = false;
    Show(false);
}

void RestartConfirmation::Confirm() {
    if (!_asking) return;
    // Closing comes before raising, so a listener that calls Ask again isn't undone by a late
    // Close.
    Close();
    OnConfirmed.Raise();
}

void RestartConfirmation::Show(bool shown) {
    Engine::UI::CanvasGroup* group = _group.Get();
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

} // namespace UI::Windows
