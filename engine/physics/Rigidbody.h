#pragma once
// A simulated body for its scene object. Gravity, forces and contacts move a dynamic body, and
// every physics step writes its pose back to the transform; moving the transform from code
// teleports it. A kinematic body follows its transform (or MovePosition/MoveRotation) and pushes
// dynamic bodies without being pushed. The body's shape is made of the colliders on its object
// and on the children below it (down to another body); disabling the component leaves them
// static. Units: metres, kilograms, seconds; angular velocities in radians per second.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,            // newtons, spread over the next physics step; mass matters
    Acceleration,     // metres per second squared over the next step; mass ignored
    Impulse,          // newton seconds, at once; mass matters
    VelocityChange,   // metres per second, at once; mass ignored
};

enum class RigidbodyInterpolation { None, Interpolate };

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 0x07u,
    FreezeRotation = 0x38u,
    FreezeAll = 0x3Fu,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) != RigidbodyConstraints::None;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float GetMass() const { return _mass; }
    void SetMass(float kilograms);                  // default 1; kept above zero
    // Each step the velocity is multiplied by 1 / (1 + drag × step): 0 keeps it, 10 stops it quickly.
    float GetDrag() const { return _drag; }
    void SetDrag(float drag);                       // default 0
    // Surface friction of the whole body, 0 (ice) and up; a pair's friction is the product of both sides'.
    float GetFriction() const;
    void SetFriction(float friction);               // default 0.5
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);                // default 0.05
    bool GetUseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _kinematic; }
    // Switching either way stops the body; it rejoins the simulation at the next step.
    void SetKinematic(bool kinematic);
    RigidbodyConstraints GetConstraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation GetInterpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation);

    // A kinematic body's velocity is the one its last move gave it; setting it does nothing.
    Vector3 GetVelocity() const;
    void SetVelocity(Vector3 metresPerSecond);
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);

    // Ignored by kinematic bodies. Frozen axes take no part.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Pushes away from `point` moved down by `upwardsModifier` (so the blast also lifts), with a
    // strength falling linearly from `power` at the point to 0 at `radius` from it; nothing beyond
    // the radius, no falloff with a radius of 0. Distances are to the body's centre of mass.
    void AddExplosionForce(float power, Vector3 point, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // The object's pose. Setting one teleports the body at the next step (velocity kept).
    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    // Kinematic moves: the body travels there during the next step, pushing what is in the way.
    // On a dynamic body they teleport it.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    Vector3 GetWorldCenterOfMass() const;

    // The pose to draw between two physics steps: with interpolation on, the way from the pose
    // before the last step to the one after it, at the share of a step that frame time has gone
    // past it. Without interpolation, or once code moved the object since, the object's own pose.
    Vector3 GetInterpolatedPosition() const;
    Quaternion GetInterpolatedRotation() const;

    // A body at rest for a while sleeps until something touches, moves or pushes it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    float InterpolationFactor() const;
    void ApplyMassProperties();
    void ApplyGravity();
    void ApplyFactors();
    void ClearVelocities();

    std::unique_ptr<btCompoundShape> _compound;   // the shape when it is not a single collider's
    std::unique_ptr<btRigidBody> _body;
    PhysicsWorld* _physics = nullptr;
    std::vector<Collider*> _colliders;            // attached while registered, solids and triggers
    Vector3 _centerOfMass{0.0f};                  // in the body's frame, world units
    Vector3 _previousPosition{0.0f};
    Quaternion _previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _currentPosition{0.0f};
    Quaternion _currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _velocityBeforeStep{0.0f};
    Vector3 _pendingPosition{0.0f};
    Quaternion _pendingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t _seenChangeCount = ~0ull;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    int _registryIndex = -1;
    int _appliedLayer = -1;
    int _solidCount = 0;                          // colliders in the shape
    bool _useGravity = true;
    bool _kinematic = false;
    bool _registered = false;
    bool _inWorld = false;                        // simulated (kinematic with nothing solid: outside Bullet's)
    bool _shapeDirty = true;
    bool _hasPendingPosition = false;
    bool _hasPendingRotation = false;
    bool _teleportRequested = false;
};

} // namespace Engine
