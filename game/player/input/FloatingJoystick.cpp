/*
 * Places the ring under the finger on a press and hides it on release, leaving the input itself to
 * Joystick.
 */
#include "game/player/input/FloatingJoystick.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Infrastructure {

void FloatingJoystick::SetUp() {
    Joystick::SetUp();
    SetBackgroundShown(false);
}

void FloatingJoystick::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    // Setup hides the ring, so it must run before the ring is shown below. The ring also moves
    // first, because the base press measures input from its centre.
    EnsureSetUp();
    if (Engine::UI::RectTransform* background = Background()) {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
    }
    SetBackgroundShown(true);
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    SetBackgroundShown(false);
    Joystick::OnPointerUp(eventData);
}

} // namespace Infrastructure
