#include "game/tutorials/targets/JoystickTarget.h"

#include "game/player/input/TouchInput.h"

namespace Gameplay::Tutorials {

using Infrastructure::TouchInput;

void JoystickTarget::OnStart() {
    TargetBase::OnStart();
    _waiting = true;
    Listen(IsActiveAndEnabled());
}

void JoystickTarget::OnEnable() { Listen(_waiting); }

void JoystickTarget::OnDisable() { Listen(false); }

void JoystickTarget::Listen(bool on) {
    if (on == (_token != 0)) return;
    if (on) {
        _token = TouchInput::OnRelease.Subscribe([this] { Released(); });
    } else {
        TouchInput::OnRelease.Unsubscribe(_token);
        _token = 0;
    }
}

void JoystickTarget::Released() {
    _waiting = false;
    Listen(false);
    Complete();
}

} // namespace Gameplay::Tutorials
