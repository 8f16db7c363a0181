#pragma once
// The movement of characters that walk on the navigation mesh (aliens): the request is a
// destination for the agent, and the run animation follows the agent's wanted speed, or the
// body's own speed while the agent is stopped.
#include "engine/core/Ref.h"
#include "game/player/movement/MovementBehaviour.h"

namespace Engine {
class NavMeshAgent;
class Rigidbody;
} // namespace Engine

namespace Gameplay::Characters {

class CharacterAnimator;

class NavMeshAgentMovement : public MovementBehaviour {
public:
    // A builder's wiring, before the creation call runs; parts left unset are taken from this
    // object at creation (the animator also from below it).
    void SetParts(Engine::NavMeshAgent* agent, Engine::Rigidbody* body, CharacterAnimator* animator);
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }

    float Velocity() const;          // the agent's speed; 0 without an agent
    float DesiredVelocity() const;   // the agent's wanted speed; 0 without an agent

    void Move(Engine::Vector3 destination) override;
    void Warp(Engine::Vector3 position) override;
    bool IsStopped() const override;
    Engine::Vector3 CurrentVelocity() const override;
    void Stop() override;
    void Resume() override;
    void Enable() override;
    void Disable() override;

    void Awake() override;
    void Update() override;

private:
    bool AgentOnMesh() const;

    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<CharacterAnimator> _animator;
};

} // namespace Gameplay::Characters
