/*
 * Carries a transform's position into a rope's particle group, once when Set is called and again
 * whenever RopeSystem calls Apply before a step.
 */
#include "engine/rope/RopeAttachment.h"

#include "engine/core/World.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeSystem.h"

namespace Engine {

void RopeAttachment::Set(Rope& rope, std::string groupName, Transform& target) {
    _rope = Ref<Rope>(rope);
    _groupName = std::move(groupName);
    _target = &target;
    _targetObject = Ref<SceneObject>(target.GetSceneObject());
    Apply();
}

void RopeAttachment::Apply() {
    Rope* rope = _rope.Get();
    // _target is a plain pointer, so the reference to its scene object is checked before using it.
    if (!rope || !_targetObject) return;
    rope->PinGroup(_groupName, _target->GetPosition());
}

void RopeAttachment::OnEnable() { GetWorld().System<RopeSystem>().Add(*this); }

void RopeAttachment::OnDisable() {
    if (auto* system = GetWorld().FindSystem<RopeSystem>()) system->Remove(*this);
}

} // namespace Engine
