#pragma once
// A joystick that behaves as the fixed, floating or dynamic kind named by its type, switchable at
// run time (a settings screen's choice). In the fixed mode its ring stands where it was authored.
#include "game/player/input/Joystick.h"
#include "game/player/input/JoystickType.h"

namespace Infrastructure {

class VariableJoystick final : public Joystick {
public:
    // Ring radii, used by the dynamic mode; kept as its absolute value.
    float GetMoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float threshold);
    JoystickType GetJoystickType() const { return _joystickType; }
    // Before the first frame only the authored mode is recorded; SetMode applies it.
    void SetJoystickType(JoystickType type) { _joystickType = type; }
    // Fixed puts the ring back at its authored place and shows it; the others hide it until a touch.
    void SetMode(JoystickType type);

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void SetUp() override;
    void HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                     const Engine::Camera* camera) override;

private:
    float _moveThreshold = 1.0f;
    JoystickType _joystickType = JoystickType::Fixed;
    Engine::Vector2 _fixedPosition{0.0f};
};

} // namespace Infrastructure
