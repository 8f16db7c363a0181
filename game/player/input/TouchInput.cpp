#include "game/player/input/TouchInput.h"

namespace Infrastructure {

Engine::Vector2 TouchInput::Axis() {
    if (!_active) return Engine::Vector2(0.0f);
    const TouchInput* input = Instance();
    const IAxisSource* source = input ? input->AxisSource() : nullptr;
    return source ? source->Direction() : Engine::Vector2(0.0f);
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
