#pragma once
// How a character moves: the character hands every movement request to an exchangeable
// behaviour (physics-driven for the player, navigation-agent driven for aliens, none at all).
// A behaviour is enabled by its character at initialisation and may be swapped at run time.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Gameplay::Characters {

class MovementBehaviour : public Engine::Component {
public:
    // What the request means is the variant's: a wanted direction (length up to 1) or a destination.
    virtual void Move(Engine::Vector3 input) = 0;
    // Jumps to a world position.
    virtual void Warp(Engine::Vector3 position) = 0;
    virtual bool IsStopped() const { return !_isMoving; }
    virtual Engine::Vector3 CurrentVelocity() const { return Engine::Vector3(0.0f); }   // units per second
    virtual void Stop() { _isMoving = false; }
    virtual void Resume() { _isMoving = true; }
    virtual void Enable() { SetEnabled(true); }
    virtual void Disable() { SetEnabled(false); }

    bool IsMoving() const { return _isMoving; }

protected:
    bool _isMoving = false;
};

} // namespace Gameplay::Characters
