#pragma once
// Where the player's steering direction comes from: the on-screen joystick in play, a fixed or
// scripted direction in tests and scripted runs. TouchInput reads it through this.
#include "engine/math/Vector.h"

namespace Infrastructure {

class IAxisSource {
public:
    virtual ~IAxisSource() = default;
    // Right is +x, up (forward on screen) is +y; length at most 1.
    virtual Engine::Vector2 Direction() const = 0;
};

// A direction set from code.
class FixedAxisSource final : public IAxisSource {
public:
    explicit FixedAxisSource(Engine::Vector2 direction = Engine::Vector2(0.0f)) : _direction(direction) {}
    void SetDirection(Engine::Vector2 direction) { _direction = direction; }
    Engine::Vector2 Direction() const override { return _direction; }

private:
    Engine::Vector2 _direction;
};

} // namespace Infrastructure
