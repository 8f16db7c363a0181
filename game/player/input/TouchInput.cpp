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
    const bool subscribed = _subscribed;
    Subscribe(false);
    _joystick = joystick;
    SetAxisSource(joystick);
    Subscribe(subscribed);
}

void TouchInput::OnEnable() {
    Subscribe(true);
    _levelLoadedToken = LevelEvents::OnAnyLevelLoaded.Subscribe([] { _active = true; });
}

void TouchInput::OnDisable() {
    Subscribe(false);
    LevelEvents::OnAnyLevelLoaded.Unsubscribe(_levelLoadedToken);
}

void TouchInput::Subscribe(bool subscribe) {
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    Joystick* joystick = _joystick.Get();
    if (!joystick) return;
    if (subscribe) {
        _tapToken = joystick->OnTap.Subscribe([] { OnTap.Raise(); });
        _releaseToken = joystick->OnRelease.Subscribe([] { OnRelease.Raise(); });
    } else {
        joystick->OnTap.Unsubscribe(_tapToken);
        joystick->OnRelease.Unsubscribe(_releaseToken);
    }
}

void TouchInput::SetAxisSource(IAxisSource* source) {
    _axisSource = source;
    _axisSourceComponent = dynamic_cast<Engine::Component*>(source);
}

IAxisSource* TouchInput::AxisSource() const {
    if (_axisSourceComponent.GetLifeToken() && !_axisSourceComponent) return nullptr;
    return _axisSource;
}

} // namespace Infrastructure
