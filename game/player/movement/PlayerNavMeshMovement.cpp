/*
 * Stores the latest requested direction and spends it in FixedUpdate, one physics step at a time.
 * The way really made is measured from the agent's position before and after the move, so the
 * animation slows when the mesh holds the agent back.
 */
#include "game/player/movement/PlayerNavMeshMovement.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Gameplay::Characters {

namespace {
constexpr int kForward = Engine::Animator::StringToHash("Forward");
constexpr float kMinimumSqrInput = 0.01f;
} // namespace

void PlayerNavMeshMovement::SetParts(Engine::NavMeshAgent* agent, Engine::Animator* animator) {
    _agent = agent;
    _animator = animator;
}

void PlayerNavMeshMovement::Warp(Engine::Vector3 position) {
    if (_agent) _agent->Warp(position);
}

void PlayerNavMeshMovement::Awake() {
    if (!_agent) _agent = GetComponent<Engine::NavMeshAgent>();
    if (!_animator) _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
}

void PlayerNavMeshMovement::FixedUpdate() {
    if (!_agent) return;
    const float step = GetWorld().GetTime().fixedDeltaTime;
    const float stepLength = _agent->GetSpeed() * step;
    float moved = 0.0f;
    // Squared lengths are compared, so 0.01 means an input 0.1 long; (0.05, 0, 0) gives 0.0025 and
    // counts as standing.
    const bool hasInput = Engine::SqrMagnitude(_input) >= kMinimumSqrInput;
    _isMoving = hasInput;
    Engine::Transform& transform = _agent->GetTransform();
    if (hasInput) {
        const Engine::Vector3 before = transform.GetPosition();
        _agent->Move(Engine::Normalized(_input) * stepLength);
        moved = Engine::Distance(before, transform.GetPosition());
        transform.SetRotation(Engine::LookRotation(_input, Engine::Vectors::Up));
    }
    // At speed 5 and a 0.02 step the full way is 0.1, so 0.05 made gives 0.5. An agent with no
    // speed would divide by zero.
    if (_animator) _animator->SetFloat(kForward, stepLength > 0.0f ? moved / stepLength : 0.0f);
}

} // namespace Gameplay::Characters
