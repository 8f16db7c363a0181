/*
 * Drives a character through a navigation agent and feeds its run animation. Requests go to the
 * agent, which does the walking, and Update reads a speed back for the animator each frame. The
 * agent, body and animator are each optional, so every use checks for them first.
 */
#include "game/player/movement/NavMeshAgentMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/characters/CharacterAnimator.h"

namespace Gameplay::Characters {

void NavMeshAgentMovement::SetParts(Engine::NavMeshAgent* agent, Engine::Rigidbody* body, CharacterAnimator* animator) {
    _agent = agent;
    _rigidbody = body;
    _animator = animator;
}

float NavMeshAgentMovement::Velocity() const { return _agent ? Engine::Magnitude(_agent->GetVelocity()) : 0.0f; }

float NavMeshAgentMovement::DesiredVelocity() const {
    return _agent ? Engine::Magnitude(_agent->GetDesiredVelocity()) : 0.0f;
}

// Setting a destination, warping, resuming and resetting the path all pass this check. A request
// made while it fails is dropped, not kept for later.
bool NavMeshAgentMovement::AgentOnMesh() const { return _agent && _agent->IsEnabled() && _agent->IsOnNavMesh(); }

void NavMeshAgentMovement::Move(Engine::Vector3 destination) {
    if (AgentOnMesh()) _agent->SetDestination(destination);
}

void NavMeshAgentMovement::Warp(Engine::Vector3 position) {
    if (AgentOnMesh()) _agent->Warp(position);
}

// Looks at the agent's actual velocity and not at the moving flag, so a resumed character without
// a path still counts as stopped. The comparison is exact: the slightest drift counts as moving.
bool NavMeshAgentMovement::IsStopped() const { return CurrentVelocity() == Engine::Vector3(0.0f); }

Engine::Vector3 NavMeshAgentMovement::CurrentVelocity() const {
    return _agent ? _agent->GetVelocity() : Engine::Vector3(0.0f);
}

void NavMeshAgentMovement::Stop() {
    _isMoving = false;
    if (_agent && _agent->IsEnabled()) _agent->SetStopped(true);
}

void NavMeshAgentMovement::Resume() {
    _isMoving = true;
    if (AgentOnMesh()) _agent->SetStopped(false);
}

void NavMeshAgentMovement::Enable() {
    SetEnabled(true);
    if (_agent) _agent->SetEnabled(true);
}

void NavMeshAgentMovement::Disable() {
    // The path is cleared while the agent is still enabled, because AgentOnMesh fails for a
    // disabled one.
    if (AgentOnMesh()) _agent->ResetPath();
    if (_agent) _agent->SetEnabled(false);
    // Update no longer runs once this component is disabled, so the run animation would otherwise
    // keep its last speed.
    if (_animator) _animator->SetSpeed(0.0f);
    SetEnabled(false);
}

void NavMeshAgentMovement::Awake() {
    const Engine::SceneObject& object = GetSceneObject();
    // Parts wired through SetParts take precedence; the search fills just the gaps.
    if (!_agent) _agent = object.GetComponent<Engine::NavMeshAgent>();
    if (!_rigidbody) _rigidbody = object.GetComponent<Engine::Rigidbody>();
    if (!_animator) _animator = object.GetComponentInChildren<CharacterAnimator>(true);
}

void NavMeshAgentMovement::Update() {
    if (!_animator) return;
    if (_agent && !_agent->IsStopped()) {
        _animator->SetSpeed(DesiredVelocity());
        return;
    }
    // With the agent stopped or absent, the body may still be pushed about. Height is left out, so
    // a body moving at (3, -5, 4) animates at speed 5 and a plain fall at 0.
    const Engine::Vector3 velocity = _rigidbody ? _rigidbody->GetVelocity() : Engine::Vector3(0.0f);
    _animator->SetSpeed(Engine::Magnitude(Engine::Vector3(velocity.x, 0.0f, velocity.z)));
}

} // namespace Gameplay::Characters
