/*
 * Runs the camera show as one timed routine, with OnDisable as the way out when it is interrupted.
 * The showing flag decides which of the two finishes the show and calls Complete.
 */
#include "game/tutorials/targets/CameraTarget.h"

#include "engine/core/SceneObject.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/input/TouchInput.h"

namespace Gameplay::Tutorials {

using Providers::CameraProvider;

// Leaves blockControl as it was set.
void CameraTarget::Init(Engine::Transform* target, float delay, float blendTime, float showDuration) {
    SetTarget(target);
    _settings.delay = delay;
    _settings.blendTime = blendTime;
    _settings.showDuration = showDuration;
}

void CameraTarget::OnStart() {
    TargetBase::OnStart();
    if (!GetSceneObject().IsActiveInHierarchy()) {
        Complete();
        return;
    }
    StopRoutine(_routine);
    _routine = StartRoutine(CameraRoutine());
}

Engine::Routine CameraTarget::CameraRoutine() {
    // Set before the delay, so a disable during the wait also completes the target.
    _showing = true;
    co_await Engine::WaitForSeconds(_settings.delay);
    if (_settings.blockControl) SetControlBlocked(true);
    Engine::Transform* target = TargetTransform();
    CameraProvider::SetTarget(target ? target : &GetTransform());
    // The blend time is set before the camera switches. With the defaults the show lasts 0 + 1 +
    // 0.5 + 1 = 2.5 seconds.
    CameraProvider::SetBlend(_settings.blendTime);
    CameraProvider::ShowTarget();
    co_await Engine::WaitForSeconds(_settings.blendTime);
    co_await Engine::WaitForSeconds(_settings.showDuration);
    CameraProvider::ShowPlayer();
    co_await Engine::WaitForSeconds(_settings.blendTime);
    // Cleared before Complete, so if completing disables this object, OnDisable returns early and
    // does not complete a second time.
    _showing = false;
    _routine.Reset();
    SetControlBlocked(false);
    Complete();
}

// Runs when the object is deactivated or destroyed too, so no cut-short show leaves the joystick dead.
void CameraTarget::OnDisable() {
    if (!_showing) return;
    _showing = false;
    StopRoutine(_routine);
    CameraProvider::ShowPlayer();
    SetControlBlocked(false);
    Complete();
}

void CameraTarget::SetControlBlocked(bool blocked) {
    if (_controlBlocked == blocked) return;
    _controlBlocked = blocked;
    Infrastructure::TouchInput::SetActive(!blocked);
}

} // namespace Gameplay::Tutorials
