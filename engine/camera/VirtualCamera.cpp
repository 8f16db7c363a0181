/*
 * Computes the view a virtual camera proposes and keeps the camera registered while it is enabled.
 * CalculateState starts from the camera's own transform, lets the body or the look-at target
 * replace part of it, then adds noise last. It changes no member, so it can be asked at any time.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/World.h"

namespace Engine {

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority again keeps the old stamp, so it can't push this camera ahead of
    // its equals.
    if (priority == _priority) return;
    _priority = priority;
    if (auto* system = GetWorld().FindSystem<CameraSystem>()) _activationStamp = system->NextStamp();
}

Transform* VirtualCamera::GetFollow() const {
    SceneObject* object = _followObject.Get();
    return object ? &object->GetTransform() : nullptr;
}

void VirtualCamera::SetFollow(Transform* target) {
    // The handle is to the scene object, so GetFollow turns null once that object is destroyed.
    _followObject = target ? Ref<SceneObject>(target->GetSceneObject()) : Ref<SceneObject>();
}

Transform* VirtualCamera::GetLookAt() const {
    SceneObject* object = _lookAtObject.Get();
    return object ? &object->GetTransform() : nullptr;
}

void VirtualCamera::SetLookAt(Transform* target) {
    _lookAtObject = target ? Ref<SceneObject>(target->GetSceneObject()) : Ref<SceneObject>();
}

CameraNoise& VirtualCamera::AddNoise() {
    if (!_noise) _noise = std::make_unique<CameraNoise>();
    return *_noise;
}

CameraState VirtualCamera::CalculateState(double time) const {
    const Transform& own = GetTransform();
    CameraState state;
    state.rotation = own.GetRotation();
    state.position = own.GetPosition();
    state.fieldOfView = fieldOfView;

    const Transform* follow = GetFollow();
    if (auto* framing = dynamic_cast<const FramingFollow*>(_body.get()); framing && follow) {
        state.position = follow->GetPosition() - (state.rotation * Vectors::Forward) * framing->cameraDistance;
    }
    // Any body switches the look-at off, even one that is not a FramingFollow.
    if (const Transform* lookAt = GetLookAt(); lookAt && !_body) {
        const Vector3 direction = lookAt->GetPosition() - state.position;
        // A target at the camera's own position gives no direction, so the rotation stays as it
        // was.
        if (Normalized(direction) != Vector3(0.0f)) state.rotation = LookRotation(direction);
    }
    if (_noise) {
        // The offset is turned by the rotation before its shake, so this line must precede the
        // next.
        state.position += state.rotation * _noise->PositionOffset(time);
        state.rotation = state.rotation * Euler(_noise->RotationOffset(time));
    }
    return state;
}

void VirtualCamera::OnEnable() {
    auto& system = GetWorld().System<CameraSystem>();
    _activationStamp = system.NextStamp();
    system.Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* system = GetWorld().FindSystem<CameraSystem>()) system->Remove(*this);
}

} // namespace Engine
