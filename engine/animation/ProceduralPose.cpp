/*
 * Registers the pose with the AnimationSystem from Awake until OnDestroy and settles which
 * animator it reads.
 */
#include "engine/animation/ProceduralPose.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

void ProceduralPose::Awake() {
    // An animator set before Awake is kept; the search may also find none.
    if (!_animator) _animator = GetSceneObject().GetComponentInParent<Animator>(true);
    GetWorld().System<AnimationSystem>().Register(*this);
}

void ProceduralPose::OnDestroy() {
    if (AnimationSystem* system = GetWorld().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

} // namespace Engine
