#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

namespace {

// A transform that differs from where the agent put it by more than this was moved by other code.
constexpr float kMovedDistance = 1e-4f;

} // namespace

void NavMeshAgent::Awake() {
    _navigation = &GetWorld().System<NavigationWorld>();
    _navigation->Register(*this);
}

void NavMeshAgent::OnEnable() { AttachTo(_navigation ? _navigation->GetMesh() : nullptr); }

void NavMeshAgent::OnDisable() { _motion.Detach(); }

void NavMeshAgent::OnDestroy() {
    if (_navigation) _navigation->Unregister(*this);
    _navigation = nullptr;
}

void NavMeshAgent::AttachTo(NavMesh* mesh) {
    _motion.SetRotation(GetTransform().GetRotation());
    if (_motion.Attach(mesh, GetTransform().GetPosition())) {
        PlaceTransform();
    } else {
        _placedPosition = GetTransform().GetPosition();
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    FollowTransform();
    return _motion.SetDestination(target);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!_motion.Warp(position)) return false;
    PlaceTransform();
    return true;
}

void NavMeshAgent::Move(Vector3 offset) {
    FollowTransform();
    if (!_motion.IsOnNavMesh()) return;
    _motion.Move(offset);
    PlaceTransform();
}

void NavMeshAgent::FollowTransform() {
    const Vector3 position = GetTransform().GetPosition();
    if (Distance(position, _placedPosition) <= kMovedDistance) return;
    if (!_motion.IsOnNavMesh()) {
        AttachTo(_navigation ? _navigation->GetMesh() : nullptr);
        return;
    }
    // A teleport by other code: stand on the mesh there and keep heading for the destination.
    const bool hadPath = _motion.HasPath();
    const Vector3 destination = _motion.GetDestination();
    if (!_motion.Warp(position)) {
        _placedPosition = position;
        return;
    }
    if (hadPath) _motion.SetDestination(destination);
    PlaceTransform();
}

void NavMeshAgent::PlaceTransform() {
    // Untouched when the agent stands still, so systems watching for moved transforms see none.
    Transform& transform = GetTransform();
    if (transform.GetPosition() != _motion.GetPosition()) transform.SetPosition(_motion.GetPosition());
    _placedPosition = transform.GetPosition();
}

void NavMeshAgent::Step(float deltaTime) {
    FollowTransform();
    if (!_motion.IsOnNavMesh()) return;
    Transform& transform = GetTransform();
    _motion.SetRotation(transform.GetRotation());
    const Quaternion before = _motion.GetRotation();
    _motion.Update(deltaTime);
    if (_motion.GetUpdateRotation() && _motion.GetRotation() != before) transform.SetRotation(_motion.GetRotation());
    PlaceTransform();
}

} // namespace Engine
