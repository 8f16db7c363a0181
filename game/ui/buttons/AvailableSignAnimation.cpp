/*
 * Runs two endless sequences on one transform, a swing and a double hop, while the component is
 * enabled. OnEnable takes the current pose as the resting one and builds both sequences from it.
 * OnDisable kills them before writing that pose back, so the next OnEnable doesn't record a
 * half-finished swing as rest.
 */
#include "game/ui/buttons/AvailableSignAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace UI::Buttons {

void AvailableSignAnimation::OnEnable() {
    Engine::Transform& transform = GetTransform();
    _zeroRotation = transform.GetLocalEulerAngles();
    _zeroPosition = transform.GetLocalPosition();
    const Engine::Vector3 first = _zeroRotation + _settings.firstAngle * _settings.rotateVector;
    const Engine::Vector3 second = _zeroRotation + _settings.secondAngle * _settings.rotateVector;
    const Engine::Vector3 up = _zeroPosition + _settings.upDistance * Engine::Vector3(0.0f, 1.0f, 0.0f);
    const float half = _settings.moveTime * 0.5f;
    // Each round ends at the first angle, so starting there lets the loop restart without a jump:
    // 10, -10, 10 degrees by default.
    transform.SetLocalEulerAngles(first);

    _rotation = Engine::Tweens::CreateSequence();
    _rotation.Append(Engine::Tweens::LocalRotate(transform, second, _settings.moveTime))
        .Append(Engine::Tweens::LocalRotate(transform, first, _settings.moveTime))
        .AppendInterval(_settings.stayTime)
        .SetLoops(-1)
        .SetLink(GetSceneObject());
    // Four half-length moves last as long as two swings, 4 × 0.25 = 2 × 0.5 = 1 second by default,
    // and the rest is equal, so hops and swings stay in step.
    _movement = Engine::Tweens::CreateSequence();
    _movement.Append(Engine::Tweens::LocalMove(transform, up, half))
        .Append(Engine::Tweens::LocalMove(transform, _zeroPosition, half))
        .Append(Engine::Tweens::LocalMove(transform, up, half))
        .Append(Engine::Tweens::LocalMove(transform, _zeroPosition, half))
        .AppendInterval(_settings.stayTime)
        .SetLoops(-1)
        .SetLink(GetSceneObject());
}

void AvailableSignAnimation::OnDisable() {
    _rotation.Kill();
    _movement.Kill();
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(_zeroPosition);
    transform.SetLocalEulerAngles(_zeroRotation);
}

} // namespace UI::Buttons
