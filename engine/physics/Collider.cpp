/*
 * Ties a collider's time in the physics world to its enabled state: OnEnable registers it,
 * OnDisable or the destructor takes it out. The _registered flag guards removal, so it happens
 * once.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
std::uint64_t gNextColliderSerial = 0;
} // namespace

Collider::Collider() : _serial(gNextColliderSerial++) {}

Collider::~Collider() {
    if (_registered && _physics) _physics->Unregister(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    if (!_registered) {
        _isTrigger = isTrigger;
        return;
    }
    // Unregistering comes before the flag changes, so the collider leaves as the kind it was
    // registered as.
    _physics->Unregister(*this);
    _isTrigger = isTrigger;
    _physics->Register(*this);
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    if (_registered) return _attachedBody;
    // Before registration no body has been stored yet, so the hierarchy is searched.
    return GetSceneObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::GetBounds() const {
    const Bounds local = LocalBounds();
    const Matrix4& toWorld = GetTransform().LocalToWorldMatrix();
    const Vector3 center = Vector3(toWorld * Vector4(local.center, 1.0f));
    // Each world axis gathers the absolute contributions of the three local half sizes.
    Vector3 extents(0.0f);
    // A cube of half size 1 turned 45 degrees about Y gets 0.707 + 0.707 = 1.414 along world X and
    // Z.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(toWorld[axis])) * local.extents[axis];
    return {center, extents};
}

void Collider::OnEnable() {
    if (!_physics) _physics = &GetWorld().System<PhysicsWorld>();
    _physics->Register(*this);
}

void Collider::OnDisable() {
    if (_registered) _physics->Unregister(*this);
}

} // namespace Engine
