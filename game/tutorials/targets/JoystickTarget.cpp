/*
 * Waits for one joystick release, with _waiting carrying the wait across disabling and enabling.
 * Released clears it first, so enabling the target later does not reconnect.
 */
#include "game/tutorials/targets/JoystickTarget.h"

#include "game/player/input/TouchInput.h"

namespace Gameplay::Tutorials {

using Infrastructure::TouchInput;

void JoystickTarget::OnStart() {
    TargetBase::OnStart();
    _waiting = true;
    SetListening(IsActiveAndEnabled());
}

void JoystickTarget::OnEnable() { SetListening(_waiting); }

void JoystickTarget::OnDisable() { SetListening(false); }

void JoystickTarget::SetListening(bool on) {
    // Start and enable may both ask for listening; this keeps it to one connection.
    if (on == _released.IsConnected()) return;
    if (on) {
        _released = TouchInput::OnRelease.Connect([this] { Released(); });
    } else {
        _released.Disconnect();
    }
}

void JoystickTarget::Released() {
    _waiting = false;
    SetListening(false);
    Complete();
}

} // namespace Gameplay::Tutorials
