#pragma once
// The base of model scripts that pose a procedural model's limbs in code from its animator: each
// frame, after every animator has advanced, ApplyPose receives the animator so it can read the
// current state, its normalized time and any transition, and turn the limbs to match. The
// animator is the nearest one on this object or its parents unless set.
// A subclass that overrides Awake or OnDestroy calls this base's version.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class ProceduralPose : public Component {
public:
    Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(Animator* animator) { _animator = animator; }

    // Runs while this component is active and its animator enabled; a paused animator still
    // holds its pose, so this also runs when the animator did not move.
    virtual void ApplyPose(const Animator& animator) = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Animator> _animator;
};

} // namespace Engine
