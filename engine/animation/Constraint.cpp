/*
 * Ties an object to a source: between Awake and OnDestroy it is registered with the
 * AnimationSystem, and Apply passes the source to the subclass's Follow. The source is kept as a
 * reference to its scene object, and the transform is looked up on each use.
 */
#include "engine/animation/Constraint.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/World.h"

namespace Engine {

Transform* Constraint::GetSource() const {
    SceneObject* source = _source.Get();
    return source ? &source->GetTransform() : nullptr;
}

void Constraint::SetSource(Transform* source) {
    _source = source ? &source->GetSceneObject() : nullptr;
}

void Constraint::SetConstraintActive(bool active) {
    // Just the switch from inactive to active captures, so passing true again while active keeps
    // the offset.
    if (active && !_constraintActive && !_locked) {
        if (const Transform* source = GetSource()) CaptureOffset(*source);
    }
    _constraintActive = active;
}

void Constraint::Apply() {
    if (!_constraintActive) return;
    if (const Transform* source = GetSource()) Follow(*source);
}

void Constraint::Awake() { GetWorld().System<AnimationSystem>().Register(*this); }

void Constraint::OnDestroy() {
    if (AnimationSystem* system = GetWorld().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

} // namespace Engine
