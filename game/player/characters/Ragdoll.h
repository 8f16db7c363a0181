#pragma once
// The loose body parts of a character's model that take over when it dies: child rigid bodies and
// colliders that stay kinematic and off while the animator plays, fall under gravity once
// activated, and freeze in their fallen pose when paused. Lives on the model object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine {
class Animator;
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class Ragdoll : public Engine::Component {
public:
    // A builder's wiring, before the first frame. Parts left unset are found at the first frame:
    // the animator on this object, every body and collider on it and below it.
    void SetAnimator(Engine::Animator* animator);
    void SetParts(const std::vector<Engine::Rigidbody*>& bodies, const std::vector<Engine::Collider*>& colliders);
    // The bone whose local pose is put back when the ragdoll is deactivated; null for none.
    void SetRootBone(Engine::Transform* rootBone);

    void ActivateRagdoll();     // animator off; bodies fall under gravity; colliders on
    void PauseRagdoll();        // animator off; bodies held where they are; colliders off
    void DeactivateRagdoll();   // animator on; bodies held; colliders off; root bone back in place
    bool IsActive() const { return _active; }

    void Start() override;

private:
    void SetBodies(bool simulated);
    void SetColliders(bool enabled);
    void SetAnimatorEnabled(bool enabled);

    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::Rigidbody>> _rigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Ref<Engine::SceneObject> _rootBone;
    Engine::Vector3 _defaultPosition{0.0f};
    Engine::Quaternion _defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _partsSet = false;
    bool _active = false;
};

} // namespace Gameplay::Characters
