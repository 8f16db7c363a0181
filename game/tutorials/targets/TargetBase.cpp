#include "game/tutorials/targets/TargetBase.h"

#include "engine/core/SceneObject.h"

namespace Gameplay::Tutorials {

void TargetBase::OnStart() {
    ++_start;
    _completing = false;
    _isCompleted = false;
    if (_getTarget) GetTargetEvent.Raise(*this);
}

// A completion scheduled for an earlier start is dropped: a restarted target completes for its new start only.
void TargetBase::Complete() {
    if (_completing) return;
    _completing = true;
    const unsigned start = _start;
    Invoke([this, start] {
        if (start == _start && _completing) RiseCompleteEvent();
    }, 0.0f);
}

void TargetBase::RiseCompleteEvent() {
    _completing = false;
    _isCompleted = true;
    OnCompleted.Raise(*this);
}

Engine::Transform* TargetBase::TargetTransform() const {
    Engine::SceneObject* target = _target.Get();
    return target ? &target->GetTransform() : nullptr;
}

void TargetBase::SetTarget(Engine::Transform* target) { _target = target ? &target->GetSceneObject() : nullptr; }

} // namespace Gameplay::Tutorials
