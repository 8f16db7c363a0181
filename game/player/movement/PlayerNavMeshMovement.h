#pragma once
// A player movement on the navigation mesh instead of physics: the request is a wanted direction,
// and every physics step the agent is moved that way at its own speed, turned to face it, and the
// animator's "Forward" is set to the share of that step's way it really made.
#include "engine/core/Ref.h"
#include "game/player/movement/MovementBehaviour.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Gameplay::Characters {

class PlayerNavMeshMovement : public MovementBehaviour {
public:
    // A builder's wiring, before the creation call runs; parts left unset are taken from this
    // object at creation (the animator also from below it).
    void SetParts(Engine::NavMeshAgent* agent, Engine::Animator* animator);

    void Move(Engine::Vector3 input) override { _input = input; }
    void Warp(Engine::Vector3 position) override;

    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Vector3 _input{0.0f};
};

} // namespace Gameplay::Characters
