#pragma once
// A joystick whose ring is hidden until a touch goes down, then shown centred on the touch, and
// hidden again when it lifts.
#include "game/player/input/Joystick.h"

namespace Infrastructure {

class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void SetUp() override;
};

} // namespace Infrastructure
