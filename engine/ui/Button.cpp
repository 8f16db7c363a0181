/*
 * Sends pointer clicks and scripted presses through one interactability check before raising
 * OnClick.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) { Press(); }

} // namespace Engine::UI
