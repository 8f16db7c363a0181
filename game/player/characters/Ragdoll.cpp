/*
 * Switches a model between animated and physically simulated by flipping its animator, bodies and
 * colliders together. Start records the root bone's pose, collects the parts that were not wired
 * and ends in the deactivated state. Activate, Pause and Deactivate then differ in which of the
 * three they turn on, and Deactivate alone moves the root bone.
 */
#include "game/player/characters/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Gameplay::Characters {

void Ragdoll::SetAnimator(Engine::Animator* animator) { _animator = animator; }

void Ragdoll::SetParts(const std::vector<Engine::Rigidbody*>& bodies, const std::vector<Engine::Collider*>& colliders) {
    _rigidbodies.assign(bodies.begin(), bodies.end());
    _colliders.assign(colliders.begin(), colliders.end());
    _partsSet = true;
}

void Ragdoll::SetRootBone(Engine::Transform* rootBone) {
    _rootBone = rootBone ? &rootBone->GetSceneObject() : nullptr;
}

void Ragdoll::Start() {
    // The pose has to be recorded before DeactivateRagdoll at the end of Start, which writes it
    // back; otherwise the bone would be reset to the origin with no rotation.
    if (_rootBone) {
        _defaultPosition = _rootBone->GetTransform().GetLocalPosition();
        _defaultRotation = _rootBone->GetTransform().GetLocalRotation();
    }
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    if (!_partsSet) {
        const Engine::SceneObject& model = GetSceneObject();
        for (Engine::Rigidbody* body : model.GetComponentsInChildren<Engine::Rigidbody>(true)) _rigidbodies.emplace_back(body);
        for (Engine::Collider* collider : model.GetComponentsInChildren<Engine::Collider>(true)) _colliders.emplace_back(collider);
        _partsSet = true;
    }
    DeactivateRagdoll();
}

void Ragdoll::ActivateRagdoll() {
    SetAnimatorEnabled(false);
    SetBodies(true);
    SetColliders(true);
    _active = true;
}

void Ragdoll::PauseRagdoll() {
    // The animator stays off here, as it would pose the bones again and undo the fall. IsActive
    // turns false all the same, so it does not tell a paused ragdoll from a deactivated one.
    SetAnimatorEnabled(false);
    SetBodies(false);
    SetColliders(false);
    _active = false;
}

void Ragdoll::DeactivateRagdoll() {
    SetAnimatorEnabled(true);
    SetBodies(false);
    SetColliders(false);
    if (_rootBone) _rootBone->GetTransform().SetLocalPositionAndRotation(_defaultPosition, _defaultRotation);
    _active = false;
}

void Ragdoll::SetBodies(bool simulated) {
    for (const auto& body : _rigidbodies) {
        if (!body) continue;
        body->SetKinematic(!simulated);
        body->SetUseGravity(simulated);
    }
}

void Ragdoll::SetColliders(bool enabled) {
    for (const auto& collider : _colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

void Ragdoll::SetAnimatorEnabled(bool enabled) {
    if (_animator) _animator->SetEnabled(enabled);
}

} // namespace Gameplay::Characters
