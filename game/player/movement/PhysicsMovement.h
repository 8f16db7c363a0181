#pragma once
// The player's movement: the request is a wanted direction (world space, length up to 1), and
// every physics step a velocity change brings the character's rigid body to that direction times
// Speed at once, pushes it down by the data's GravityForce, slows it down smoothly once the
// direction is released and turns it smoothly (yaw only) towards where it is going.
#include "engine/core/Ref.h"
#include "game/player/movement/MovementBehaviour.h"

namespace Engine {
class Rigidbody;
}

namespace Gameplay::Characters {

class CharacterBase;
class CharacterData;

class PhysicsMovement : public MovementBehaviour {
public:
    // A builder's wiring, before the creation call runs; otherwise the character on this object
    // or above it is taken at creation.
    void SetCharacter(CharacterBase& character);
    // On: CurrentVelocity is the body's real velocity (a wall stops the run animation); off: the wanted one.
    void SetPhysicVelocityAnimation(bool on) { _physicVelocityAnimation = on; }

    // Set from the move-speed upgrade; 1 runs at the data's RunSpeed.
    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }

    float Speed() const;                 // units per second
    float TurnSmoothTime() const;        // seconds
    float SlowDownTime() const;          // seconds from Speed to a stop
    float GravityForce() const;          // downward velocity change per physics step
    Engine::Vector3 PhysicsVelocity() const;
    Engine::Vector3 Input() const { return _input; }

    // Ignored while disabled (a dead character), so a driver calling every frame changes nothing.
    void Move(Engine::Vector3 input) override;
    void Warp(Engine::Vector3 position) override;
    bool IsStopped() const override;
    Engine::Vector3 CurrentVelocity() const override;
    // Also forgets the wanted direction and stops the body and the run animation.
    void Disable() override;

    void Awake() override;
    void FixedUpdate() override;

private:
    const CharacterData& Data() const;
    Engine::Rigidbody* Body() const;
    void MoveCheck(Engine::Rigidbody& body, float step);
    void RotateCheck(Engine::Vector3 velocity, float step);
    void Animate(Engine::Vector3 velocity);

    Engine::Ref<CharacterBase> _character;
    Engine::Vector3 _input{0.0f};
    float _speedMultiplier = 1.0f;
    float _turnSmoothVelocity = 0.0f;
    bool _physicVelocityAnimation = false;
};

} // namespace Gameplay::Characters
