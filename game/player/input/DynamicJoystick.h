#pragma once
// A floating joystick whose ring follows the finger once it is dragged further than
// `moveThreshold` ring radii from the ring's centre.
#include "game/player/input/FloatingJoystick.h"

namespace Infrastructure {

class DynamicJoystick final : public FloatingJoystick {
public:
    // Ring radii; kept as its absolute value.
    float GetMoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float threshold);

protected:
    void SetUp() override;
    void HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                     const Engine::Camera* camera) override;

private:
    float _moveThreshold = 1.0f;
};

} // namespace Infrastructure
