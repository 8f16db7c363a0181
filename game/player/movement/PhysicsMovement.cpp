/*
 * Moves a character by changing its rigidbody's velocity in fixed steps. Move just stores the
 * wanted direction; each FixedUpdate turns it into a velocity change, then a smoothed turn, then
 * an animation speed. Tuning values and the body come from the character, so without one the steps
 * do nothing. The stored input stays in force until another Move or Disable replaces it.
 */
#include "game/player/movement/PhysicsMovement.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/characters/CharacterAnimator.h"
#include "game/player/characters/CharacterBase.h"
#include "game/player/characters/CharacterData.h"

namespace Gameplay::Characters {

namespace {
// A wanted direction or a turn below a length of 0.1 counts as none.
constexpr float kMinimumSqrInput = 0.01f;
constexpr float kMinimumSqrTurnSpeed = 0.01f;
// Far stricter than the limits above: a length of 0.00001. An input of length 0.05 is thus not
// stopped for IsStopped, although MoveCheck already brakes on it.
constexpr float kStoppedSqrInput = 1e-10f;
} // namespace

void PhysicsMovement::SetCharacter(CharacterBase& character) { _character = character; }

float PhysicsMovement::Speed() const { return Data().RunSpeed() * _speedMultiplier; }
float PhysicsMovement::TurnSmoothTime() const { return Data().TurnSmoothDuration(); }
float PhysicsMovement::SlowDownTime() const { return Data().SlowDownDuration(); }
float PhysicsMovement::GravityForce() const { return Data().GravityForce(); }

Engine::Vector3 PhysicsMovement::PhysicsVelocity() const {
    const Engine::Rigidbody* body = Body();
    return body ? body->GetVelocity() : Engine::Vector3(0.0f);
}

void PhysicsMovement::Move(Engine::Vector3 input) {
    // Requests made while disabled are dropped, so they cannot start a run on the next Enable.
    if (IsEnabled()) _input = input;
}

void PhysicsMovement::Warp(Engine::Vector3 position) {
    if (Engine::Rigidbody* body = Body()) body->SetPosition(position);
}

bool PhysicsMovement::IsStopped() const { return Engine::SqrMagnitude(_input) < kStoppedSqrInput; }

Engine::Vector3 PhysicsMovement::CurrentVelocity() const {
    // Either the body's real velocity, vertical part included, or the velocity the input asks for,
    // which ignores walls and braking.
    return _physicVelocityAnimation ? PhysicsVelocity() : _input * Speed();
}

void PhysicsMovement::Disable() {
    MovementBehaviour::Disable();
    // Without this, the last direction would set the character running again as soon as it is
    // enabled.
    _input = Engine::Vector3(0.0f);
    if (Engine::Rigidbody* body = Body()) body->SetVelocity(Engine::Vector3(0.0f));
    if (CharacterAnimator* animator = _character ? _character->Animator() : nullptr) animator->SetSpeed(0.0f);
}

void PhysicsMovement::Awake() {
    if (!_character) _character = GetSceneObject().GetComponentInParent<CharacterBase>(true);
    // The component stays in place after the error: Body then returns null and FixedUpdate leaves
    // early.
    if (!_character) Engine::Log::Error("[PhysicsMovement] " + GetName() + " has no character to move.");
}

void PhysicsMovement::FixedUpdate() {
    Engine::Rigidbody* body = Body();
    if (!body) return;
    const float step = GetWorld().GetTime().fixedDeltaTime;
    // A velocity change takes effect at once here. The animation shows what the last step really
    // did (a wall stops the run, the downward push is no run); the turn follows the velocity just
    // asked for, so pressing into a wall does not turn the character away from it.
    const Engine::Vector3 stepVelocity = CurrentVelocity();
    // This has to stay between the two velocity reads: the one above must see the result of the
    // last step, and the one below the change made here.
    MoveCheck(*body, step);
    RotateCheck(CurrentVelocity(), step);
    Animate(stepVelocity);
}

const CharacterData& PhysicsMovement::Data() const {
    // The defaults keep the speed and duration getters usable before a character is set.
    return _character ? _character->Data() : *CharacterData::Defaults();
}

Engine::Rigidbody* PhysicsMovement::Body() const { return _character ? _character->Body() : nullptr; }

void PhysicsMovement::MoveCheck(Engine::Rigidbody& body, float step) {
    const Engine::Vector3 velocity = body.GetVelocity();
    const Engine::Vector3 push(0.0f, -GravityForce(), 0.0f);
    if (Engine::SqrMagnitude(_input) > kMinimumSqrInput) {
        const Engine::Vector3 horizontal(velocity.x, 0.0f, velocity.z);
        // Subtracting the present horizontal velocity makes the result exactly the wanted run,
        // whatever the speed before. With input (1, 0, 0), speed 6 and velocity (4, 0, 0), the
        // horizontal change is 2. The vertical velocity is not cancelled, so falling carries on.
        body.AddForce(push + _input * Speed() - horizontal, Engine::ForceMode::VelocityChange);
        return;
    }
    // Brakes at a rate that takes a full run to rest in the slow-down time: speed 6 over 0.3
    // seconds with a step of 0.02 removes 0.4 per step. The cap at the current speed stops the
    // last step from reversing the motion; at 0.25 just 0.25 is removed.
    const float slowDown = std::min(Speed() / SlowDownTime() * step, Engine::Magnitude(velocity));
    body.AddForce(push - Engine::Normalized(velocity) * slowDown, Engine::ForceMode::VelocityChange);
}

void PhysicsMovement::RotateCheck(Engine::Vector3 velocity, float step) {
    // The heading is taken from the horizontal part alone, so falling does not bend it.
    const Engine::Vector3 horizontal(velocity.x, 0.0f, velocity.z);
    // A character that is almost still keeps its last heading, as so short a vector gives no
    // dependable direction.
    if (Engine::SqrMagnitude(horizontal) <= kMinimumSqrTurnSpeed) return;
    const float target = Engine::SignedAngle(Engine::Vectors::Forward, horizontal, Engine::Vectors::Up);
    Engine::Transform& transform = GetTransform();
    // The smoothing speed is kept in a member between steps, so the turn eases in and out instead
    // of starting afresh each time.
    const float yaw = Engine::SmoothDampAngle(transform.GetEulerAngles().y, target, _turnSmoothVelocity,
                                              TurnSmoothTime(), step);
    transform.SetRotation(Engine::Euler(0.0f, yaw, 0.0f));
}

void PhysicsMovement::Animate(Engine::Vector3 velocity) {
    // The character needs no check here, because FixedUpdate gets this far just when Body found
    // one.
    if (CharacterAnimator* animator = _character->Animator()) animator->SetSpeed(Engine::Magnitude(velocity));
}

} // namespace Gameplay::Characters
