/*
 * Compares the target's yaw with the camera's every frame and touches the label only when the side
 * changes. The first comparison sets the pose at once; later ones tween rotation and scale
 * together.
 */
#include "game/tutorials/pointers/CanvasRotator.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Gameplay::Tutorials {

void CanvasRotator::Setup(Engine::Transform* rect, Engine::Transform* target, float rotateTime) {
    _rect = rect ? &rect->GetSceneObject() : nullptr;
    _target = target ? &target->GetSceneObject() : nullptr;
    _rotateTime = rotateTime;
}

void CanvasRotator::Update() {
    Engine::SceneObject* rect = _rect.Get();
    Engine::SceneObject* target = _target.Get();
    Engine::Camera* camera = _camera ? _camera.Get() : Engine::Camera::Main(GetWorld());
    if (!rect || !target || !camera) return;

    // The label is up while the target's yaw lies in the half circle that starts 90 degrees before
    // the camera's; the added turns carry the test across the 0/360 seam. With the camera at 0, b
    // becomes 270: a yaw of 30 becomes 390, inside 270 to 450, so up; a yaw of 180 becomes 540,
    // outside, so flipped.
    float a = target->GetTransform().GetEulerAngles().y;
    if (a < 0.0f) a += 360.0f;
    float b = camera->GetTransform().GetEulerAngles().y - 90.0f;
    if (b < 0.0f) b += 360.0f;
    if (a < b) a += 360.0f;
    const bool up = b < a && a < b + 180.0f;
    if (_known && up == _up) return;

    Engine::Transform& transform = rect->GetTransform();
    const Engine::Vector3 pose(0.0f, 0.0f, up ? 0.0f : 180.0f);
    // A side change in mid-turn would otherwise leave two tweens pulling at the same transform.
    Engine::Tweens::Kill(transform);
    if (!_known) {
        transform.SetLocalEulerAngles(pose);
    } else {
        Engine::Tweens::LocalRotate(transform, pose, _rotateTime).SetEase(Engine::Ease::InOutCubic);
        Engine::Tweens::CreateSequence()
            .Append(Engine::Tweens::Scale(transform, 0.5f, _rotateTime * 0.5f))
            .Append(Engine::Tweens::Scale(transform, 1.0f, _rotateTime * 0.5f).SetEase(Engine::Ease::OutBack))
            .SetTarget(&transform);
    }
    _known = true;
    _up = up;
}

void CanvasRotator::OnDisable() {
    if (Engine::SceneObject* rect = _rect.Get()) Engine::Tweens::Kill(rect->GetTransform());
}

} // namespace Gameplay::Tutorials
