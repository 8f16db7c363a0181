/*
 * Gives the game one static place to read steering and hear taps and releases, whichever joystick
 * is behind it. Axis asks the current instance's source for a direction, while the joystick's
 * events are relayed to the static ones only while the component is enabled.
 */
#include "game/player/input/TouchInput.h"

#include "game/player/input/Joystick.h"
#include "game/infrastructure/ILevelFlow.h"

namespace Infrastructure {

Engine::Vector2 TouchInput::Axis() {
    if (!_active) return Engine::Vector2(0.0f);
    const TouchInput* input = Instance();
    const IAxisSource* source = input ? input->AxisSource() : nullptr;
    return source ? source->Direction() : Engine::Vector2(0.0f);
}

void TouchInput::SetJoystick(Joystick* joystick) {
    const bool relaying = _relaying;
    // The relay is taken off the old joystick before the swap and put back as it was, so a
    // disabled input stays unconnected.
    RelayJoystick(false);
    _joystick = joystick;
    SetAxisSource(joystick);
    RelayJoystick(relaying);
}

void TouchInput::OnEnable() {
    RelayJoystick(true);
    _levelLoaded = LevelEvents::OnAnyLevelLoaded.Connect([] { _active = true; });
}

void TouchInput::OnDisable() {
    RelayJoystick(false);
    _levelLoaded.Disconnect();
}

void TouchInput::RelayJoystick(bool relay) {
    if (relay == _relaying) return;
    // Recorded even without a joystick, so one set later is connected at once by SetJoystick.
    _relaying = relay;
    _joystickConnections.DisconnectAll();
    Joystick* joystick = _joystick.Get();
    if (!relay || !joystick) return;
    _joystickConnections += joystick->OnTap.Connect([] { OnTap.Raise(); });
    _joystickConnections += joystick->OnRelease.Connect([] { OnRelease.Raise(); });
}

void TouchInput::SetAxisSource(IAxisSource* source) {
    _axisSource = source;
    _axisSourceComponent = dynamic_cast<Engine::Component*>(source);
}

IAxisSource* TouchInput::AxisSource() const {
    // A source that was a component and has since been destroyed reads as none; one that is not a
    // component has no life token, so its owner must keep it alive while it is set.
    if (_axisSourceComponent.GetLifeToken() && !_axisSourceComponent) return nullptr;
    return _axisSource;
}

} // namespace Infrastructure
