/*
 * Switches one joystick between a ring that stays put, one that appears under the touch and one
 * that also trails the finger. SetUp remembers the authored position and applies the mode; the
 * pointer handlers and HandleInput then check the mode and move or show the ring before passing
 * the event to the base class.
 */
#include "game/player/input/VariableJoystick.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Infrastructure {

void VariableJoystick::SetMoveThreshold(float threshold) { _moveThreshold = std::abs(threshold); }

void VariableJoystick::SetUp() {
    Joystick::SetUp();
    if (Engine::UI::RectTransform* background = Background()) _fixedPosition = background->GetAnchoredPosition();
    SetMode(_joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    _joystickType = type;
    if (type != JoystickType::Fixed) {
        SetBackgroundShown(false);
        return;
    }
    // The other modes leave the ring wherever the last touch put it, so the authored position has
    // to be restored here.
    if (Engine::UI::RectTransform* background = Background()) background->SetAnchoredPosition(_fixedPosition);
    SetBackgroundShown(true);
}

void VariableJoystick::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    // Set-up must come before the ring moves: run later, it would record the touch point as the
    // authored position and hide the ring again.
    EnsureSetUp();
    if (_joystickType != JoystickType::Fixed) {
        if (Engine::UI::RectTransform* background = Background()) {
            background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        }
        SetBackgroundShown(true);
    }
    Joystick::OnPointerDown(eventData);
}

void VariableJoystick::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (_joystickType != JoystickType::Fixed) SetBackgroundShown(false);
    Joystick::OnPointerUp(eventData);
}

void VariableJoystick::HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                                   const Engine::Camera* camera) {
    Engine::UI::RectTransform* background = Background();
    if (_joystickType == JoystickType::Dynamic && background && magnitude > _moveThreshold) {
        // The ring moves by just the excess over the threshold. With magnitude 1.5, threshold 1
        // and radius 150, it shifts 75 canvas units towards the finger.
        background->SetAnchoredPosition(background->GetAnchoredPosition() + normalised * (magnitude - _moveThreshold) * radius);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

} // namespace Infrastructure
