/*
 * Wraps one Bullet rigid body behind a scene component. Setters keep their values in fields, and
 * the Apply methods turn mass, gravity and constraint fields into Bullet settings, so they are run
 * again whenever one of those fields changes. Pose requests take another path: they change the
 * transform or store a pending pose and raise a flag for PhysicsWorld, which is a friend and
 * shares these private fields. Enabling registers the body with PhysicsWorld; until then the
 * setters work on the Bullet body alone, with a default gravity.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace BulletConversions;

namespace {
// Bullet takes a mass of zero to mean an immovable body, so a dynamic body must stay above it.
constexpr float kMinimumMass = 1e-7f;
// Slower than this for a while, a body falls asleep (metres and radians per second).
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;

// Builds Bullet's per-axis multipliers: 0 for a frozen axis, 1 for a free one. With
// FreezePositionX and FreezePositionZ set, the linear factor is (0, 1, 0), which leaves only
// vertical movement.
btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return btVector3(HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f,
                     HasAny(constraints, z) ? 0.0f : 1.0f);
}
} // namespace

Rigidbody::Rigidbody()
    : _compound(std::make_unique<btCompoundShape>(false, 0)) {
    // There is no motion state, so Bullet does not hand poses to the transform by itself. The body
    // keeps a raw pointer to the compound, which is declared before it and therefore destroyed
    // after it.
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _compound.get(), btVector3(1.0f, 1.0f, 1.0f));
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserIndex(kBodyObject);
    // Leads from a Bullet object back to its component. The pointer is raw, so this object must
    // stay at its address for as long as the body exists.
    _body->setUserPointer(this);
    _body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    // Bullet's gyroscopic term would turn bodies about frozen axes.
    _body->setFlags(0);
    ApplyMassProperties();
    ApplyGravity();
    ApplyFactors();
    _body->setDamping(0.0f, 0.0f);
}

Rigidbody::~Rigidbody() {
    if (_registered && _physics) _physics->Unregister(*this);
}

float Rigidbody::GetFriction() const { return static_cast<float>(_body->getFriction()); }

void Rigidbody::SetFriction(float friction) { _body->setFriction(std::max(friction, 0.0f)); }

// Inertia and weight both depend on the mass, so both are refreshed.
void Rigidbody::SetMass(float kilograms) {
    _mass = std::max(kilograms, kMinimumMass);
    ApplyMassProperties();
    ApplyGravity();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    if (_physics) _physics->ApplyDamping(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (_physics) _physics->ApplyDamping(*this);
}

// A sleeping body is not integrated, so without the wake-up it would hang in the air after gravity
// is switched on.
void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplyGravity();
    WakeUp();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same value again must not cost the body its velocity.
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    ClearVelocities();
    // The body's kind decides its place in Bullet's lists and pairs: it goes back in at the next step.
    if (_physics && _inWorld) _physics->RemoveBody(*this);
    // The new flags come only after the removal, so the body leaves Bullet under the kind it was
    // added with.
    ApplyMassProperties();
    ApplyGravity();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ApplyFactors();
    // Setting the current velocities again multiplies them by the new factors, which removes
    // motion along axes that have just been frozen: (3, 2, 0) with FreezePositionY becomes (3, 0,
    // 0). Kinematic bodies return early from both setters and keep theirs.
    SetVelocity(GetVelocity());
    SetAngularVelocity(GetAngularVelocity());
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    _interpolation = interpolation;
    const Transform& transform = GetTransform();
    // Both ends of the interpolation start at the present pose, so nothing is blended from a pose
    // recorded earlier.
    _previousPosition = _currentPosition = transform.GetPosition();
    _previousRotation = _currentRotation = transform.GetRotation();
}

Vector3 Rigidbody::GetVelocity() const { return ToEngine(_body->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vector3 metresPerSecond) {
    if (_kinematic) return;
    _body->setLinearVelocity(ToBullet(metresPerSecond) * _body->getLinearFactor());
    _body->activate(true);
}

Vector3 Rigidbody::GetAngularVelocity() const { return ToEngine(_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (_kinematic) return;
    _body->setAngularVelocity(ToBullet(radiansPerSecond) * _body->getAngularFactor());
    _body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_kinematic) return;
    const btVector3 value = ToBullet(force);
    // Bullet divides forces and impulses by the mass, so the modes that ignore mass either
    // multiply by it first or change the velocity directly. For a mass of 2 and a value of 10,
    // Acceleration applies a force of 20, Impulse adds 5 m/s and VelocityChange adds 10 m/s.
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(value); break;
        case ForceMode::Acceleration: _body->applyCentralForce(value * _mass); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(value); break;
        case ForceMode::VelocityChange:
            _body->setLinearVelocity(_body->getLinearVelocity() + value * _body->getLinearFactor());
            break;
    }
    _body->activate(true);
}

void Rigidbody::AddExplosionForce(float power, Vector3 point, float radius, float upwardsModifier, ForceMode mode) {
    if (_kinematic) return;
    const Vector3 center = GetWorldCenterOfMass();
    const float distance = Distance(point, center);
    if (radius > 0.0f && distance > radius) return;
    // With power 100, radius 10 and a distance of 4, the falloff is 0.6 and the push is 60. The
    // distance is taken from the real point; the lowered one only tilts the direction.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const Vector3 direction = Normalized(center - (point - Vectors::Up * upwardsModifier));
    AddForce(direction * (power * falloff), mode);
}

Vector3 Rigidbody::GetPosition() const { return GetTransform().GetPosition(); }

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    // The transform changes at once, but the Bullet body is not touched here; the flag carries the
    // request to the step.
    _teleportRequested = true;
}

Quaternion Rigidbody::GetRotation() const { return GetTransform().GetRotation(); }

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
    _teleportRequested = true;
}

// Only records the target, so of several calls before a step the last one counts.
void Rigidbody::MovePosition(Vector3 position) {
    _pendingPosition = position;
    _hasPendingPosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    _pendingRotation = glm::normalize(rotation);
    _hasPendingRotation = true;
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    const Transform& transform = GetTransform();
    // The offset is already in world units, so it is rotated but not scaled; applying the object's
    // scale would count it twice.
    return transform.GetPosition() + transform.GetRotation() * _centerOfMass;
}

float Rigidbody::InterpolationFactor() const {
    const Time& time = GetWorld().GetTime();
    // Without a positive step length there is nothing to divide by, and 1 selects the current
    // pose. Otherwise, with a step of 0.02 and frame time 0.013 past the last step, the factor is
    // 0.65.
    if (time.fixedDeltaTime <= 0.0f) return 1.0f;
    return Clamp01(static_cast<float>((time.time - time.fixedTime) / time.fixedDeltaTime));
}

Vector3 Rigidbody::GetInterpolatedPosition() const {
    const Transform& transform = GetTransform();
    // A differing change count means the transform has moved since the recorded poses, so they no
    // longer describe it. The stored count starts at its largest value, which keeps a new body on
    // its transform's pose.
    if (_interpolation == RigidbodyInterpolation::None || transform.GetChangeCount() != _seenChangeCount) {
        return transform.GetPosition();
    }
    return LerpUnclamped(_previousPosition, _currentPosition, InterpolationFactor());
}

Quaternion Rigidbody::GetInterpolatedRotation() const {
    const Transform& transform = GetTransform();
    if (_interpolation == RigidbodyInterpolation::None || transform.GetChangeCount() != _seenChangeCount) {
        return transform.GetRotation();
    }
    return Slerp(_previousRotation, _currentRotation, InterpolationFactor());
}

bool Rigidbody::IsSleeping() const { return _inWorld && _body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    if (!_kinematic) _body->activate(true);
}

void Rigidbody::OnEnable() {
    if (!_physics) _physics = &GetWorld().System<PhysicsWorld>();
    _physics->Register(*this);
}

void Rigidbody::OnDisable() {
    if (_registered) _physics->Unregister(*this);
}

void Rigidbody::ApplyMassProperties() {
    if (_kinematic) {
        _body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        // Bullet marks every massless body static; a kinematic one must stay in the moving lists.
        _body->setCollisionFlags((_body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // Without solid colliders there is no shape to derive inertia from, so the mass itself
        // stands in on each axis and the body can still turn.
        btVector3 inertia(_mass, _mass, _mass);
        if (_solidCount > 0) _body->getCollisionShape()->calculateLocalInertia(_mass, inertia);
        _body->setMassProps(_mass, inertia);
        _body->setCollisionFlags(_body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // setMassProps changes only the local inertia; this carries it over to the world-space tensor
    // that the solver uses.
    _body->updateInertiaTensor();
}

void Rigidbody::ApplyGravity() {
    const Vector3 gravity = _physics ? _physics->GetGravity() : Vector3(0.0f, -9.81f, 0.0f);
    // This replaces the whole flag set, so the gyroscopic flags stay off too. The disable flag
    // keeps Bullet from giving the body the world's gravity when it is added to the world.
    _body->setFlags(_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    _body->setGravity(_useGravity && !_kinematic ? ToBullet(gravity) : btVector3(0.0f, 0.0f, 0.0f));
}

void Rigidbody::ApplyFactors() {
    using enum RigidbodyConstraints;
    _body->setLinearFactor(AxisFactors(_constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
    _body->setAngularFactor(AxisFactors(_constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
}

void Rigidbody::ClearVelocities() {
    _body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    _body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    _body->clearForces();
}

} // namespace Engine
