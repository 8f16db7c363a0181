/*
 * Each update takes the highest-priority virtual camera from the CameraSystem, computes its state
 * and writes the result to this object's transform and Camera. A change of camera starts a timed
 * blend from the last state written. OnEnable and OnDisable add and remove the brain from that
 * system.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Engine {

float CameraBlendDefinition::Evaluate(float t) const {
    const float x = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case BlendStyle::Cut: return 1.0f;
        case BlendStyle::Linear: return x;
        // Eases with no slope at either end: 0.25 gives 0.0625 * 2.5 = 0.15625.
        case BlendStyle::EaseInOut: return x * x * (3.0f - 2.0f * x);
        // A curve without keys falls back to linear.
        case BlendStyle::Custom: return curve.Length() > 0 ? std::clamp(curve.Evaluate(x), 0.0f, 1.0f) : x;
    }
    return x;
}

void CameraBrain::OnEnable() { GetWorld().System<CameraSystem>().Add(*this); }

void CameraBrain::OnDisable() {
    if (auto* system = GetWorld().FindSystem<CameraSystem>()) system->Remove(*this);
}

void CameraBrain::UpdateBrain(float deltaTime, double time) {
    auto& system = GetWorld().System<CameraSystem>();
    VirtualCamera* wanted = system.HighestPriority();
    if (!wanted) return;

    if (wanted != _active.Get()) {
        const bool first = !_hasState;
        _active = Ref<VirtualCamera>(wanted);
        _blend = defaultBlend;
        // The last state may itself be half blended, so switching in the middle of a blend starts
        // from the current view without a jump.
        _blendFrom = _state;
        _blendElapsed = 0.0f;
        // The first camera has no earlier view to blend from, so it cuts. A zero duration also
        // keeps the division below from running.
        _blendDuration = first || _blend.style == BlendStyle::Cut ? 0.0f : std::max(_blend.time, 0.0f);
    } else {
        _blendElapsed += deltaTime;
    }

    // Recalculated on every update, so a blend heads for where the camera is now.
    const CameraState target = wanted->CalculateState(time);
    if (_blendDuration > 0.0f && _blendElapsed < _blendDuration) {
        _state = CameraState::Blend(_blendFrom, target, _blend.Evaluate(_blendElapsed / _blendDuration));
    } else {
        _state = target;
    }
    _hasState = true;
    GetTransform().SetPositionAndRotation(_state.position, _state.rotation);
    if (auto* camera = GetSceneObject().GetComponent<Camera>()) camera->SetFieldOfView(_state.fieldOfView);
}

} // namespace Engine
