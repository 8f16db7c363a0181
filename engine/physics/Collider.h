#pragma once
// The base of every physics shape on a scene object. A collider on an object with a Rigidbody, or
// on a child below one, is part of that body; without one it is static and moves only when code
// moves its transform. A trigger stops nothing: it reports colliders entering and leaving it
// through OnTriggerEnter/OnTriggerExit on the enabled components of each collider's own object
// (both sides hear the pair, a parent's components do not); solid pairs with a dynamic body report
// OnCollisionEnter/OnCollisionExit the same way. Disabling, deactivating or destroying a collider
// drops its pairs without an exit; enabling it again reports everything it still touches as
// entering at the next physics step.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"

class btCollisionObject;
class btCollisionShape;
struct btDbvtNode;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    // A change re-registers the collider: its pairs are dropped and found again at the next step.
    void SetTrigger(bool isTrigger);
    // The enabled body this collider belongs to (on its object or the nearest parent); null when static.
    Rigidbody* GetAttachedRigidbody() const;
    // The layer of the collider's own object (0..31), which the collision matrix filters by.
    int GetLayer() const { return GetSceneObject().GetLayer(); }
    // The world box around the collider where its transform places it now.
    virtual Bounds GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // The box around the shape in its object's local space, before the object's scale.
    virtual Bounds LocalBounds() const = 0;
    // Where the shape's origin sits in its object's local space (the collider's centre).
    virtual Vector3 LocalCenter() const { return Vector3(0.0f); }
    // A new shape in world units for an object of this lossy scale, around its origin; null when
    // there is nothing to collide with (an empty mesh).
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) = 0;
    // Derived setters call this; the shape is rebuilt before the next physics step.
    void MarkGeometryChanged() { _geometryDirty = true; }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;   // its own Bullet object when static or a trigger
    PhysicsWorld* _physics = nullptr;
    Rigidbody* _attachedBody = nullptr;           // kept by PhysicsWorld while registered
    std::uint64_t _serial;                        // creation order: contact reports follow it
    std::uint32_t _registration = 0;              // bumps at every registration; stale reports check it
    std::uint64_t _seenChangeCount = ~0ull;       // the transform's change count the physics world last saw
    // Placement in the owning body's frame (or in the world when standalone), in world units.
    Vector3 _placementPosition{0.0f};
    Quaternion _placementRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _shapeScale{1.0f};
    int _appliedLayer = -1;
    int _registryIndex = -1;
    bool _isTrigger = false;
    bool _registered = false;
    bool _inWorld = false;                        // its own object is in the physics world (a trigger: in a trigger tree)
    btDbvtNode* _triggerLeaf = nullptr;           // a trigger's leaf in the tree of its layer
    int _triggerTree = -1;                        // which layer's tree holds it
    bool _geometryDirty = true;
};

} // namespace Engine
