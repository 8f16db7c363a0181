#pragma once
// The physics of one world: a Bullet dynamics world stepped once per fixed step with exactly one
// sub-step of the fixed delta, so a run repeats exactly. Each step it first pushes what code moved
// (kinematic bodies follow their transforms, moved static colliders and triggers are placed anew,
// dynamic bodies moved by code are teleported), then simulates, writes dynamic bodies back to
// their transforms, and reports trigger and collision enters and exits (see ContactTracker).
// Rigidbody and Collider components register themselves; game code reaches it through
// world.System<PhysicsWorld>() for gravity, the layer collision matrix and ray casts.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Vector.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class World;

class PhysicsWorld : public WorldSystem {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = ~0u;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    Vector3 GetGravity() const { return _gravity; }   // default (0, -9.81, 0)
    void SetGravity(Vector3 gravity);

    // The collision matrix: ignored layer pairs neither collide nor report triggers. Symmetric.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit i is set when `layer` collides with layer i.
    std::uint32_t GetLayerCollisionMask(int layer) const;

    // The nearest collider on a layer in `layerMask` that the ray from `origin` along `direction`
    // meets within `maxDistance`; triggers only when asked. Sees the world as the last step left it.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                 float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                 bool hitTriggers = false) const;

    void OnFixedStep(float fixedDeltaTime) override;

    // Each object Bullet holds now (solid ones in its world, triggers in the engine's own trees), with its
    // collision group and mask: for tools that compare the engine with Bullet alone. Shapes stay the engine's.
    struct BulletObjectView {
        const btCollisionObject* object = nullptr;
        bool trigger = false;
        int group = 0;
        int mask = 0;
    };
    void ListBulletObjects(std::vector<BulletObjectView>& into) const;

private:
    friend class Collider;
    friend class Rigidbody;

    struct Bullet;

    // ---- registration (components call these from OnEnable/OnDisable)
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // The nearest registered body on the collider's object or above it.
    Rigidbody* FindBodyFor(const Collider& collider) const;
    void Attach(Collider& collider, Rigidbody* body);
    // After code moved a collider (perhaps to another parent): true when it changed bodies.
    bool Reattach(Collider& collider);
    void Detach(Collider& collider);
    // Takes the body out of the Bullet world and lets go of its colliders' shapes.
    void ReleaseBodyShape(Rigidbody& body);

    // ---- before the step
    void Compact();
    void SyncBody(Rigidbody& body);
    void InsertBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void PlaceBody(Rigidbody& body, Vector3 position, Quaternion rotation, bool teleport);
    bool RefreshPlacement(Collider& collider, const Rigidbody* body);
    void EnsureShape(Collider& collider);
    void SyncStandalone(Collider& collider, bool allowRebuild);
    void InsertStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    void MoveStandalone(Collider& collider);
    void WakeBodiesNear(const btCollisionObject& object);
    void ApplyDamping(Rigidbody& body) const;

    // ---- after the step
    void WriteBack(Rigidbody& body);
    void CollectTriggerOverlaps();
    void CollectCollisions();

    std::unique_ptr<Bullet> _bullet;
    ContactTracker _contacts;
    std::vector<Rigidbody*> _bodies;              // registration order; null where one left
    std::vector<Collider*> _colliders;            // likewise
    std::vector<Collider*> _colliderScratch;
    std::vector<Collider*> _reattachScratch;
    std::unordered_map<const Transform*, Rigidbody*> _bodyByTransform;
    std::vector<const btCollisionObject*> _candidates;
    std::vector<Collider*> _triggerCandidates;
    std::array<std::uint32_t, kLayerCount> _layerMasks;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    float _stepSeconds;
    int _triggerCount = 0;
    bool _needsCompaction = false;
};

} // namespace Engine
