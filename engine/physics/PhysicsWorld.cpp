/*
 * Keeps Bullet's dynamics world in step with the scene's bodies and colliders. Registration links
 * a collider to its nearest body and leaves insertion to the next fixed step, which brings Bullet
 * up to date with the transforms, simulates once, writes poses back and then gathers trigger
 * overlaps and contacts for the contact tracker. Solid colliders on a body form that body's shape,
 * while static colliders and triggers have Bullet objects of their own. Transform change counts
 * tell moves made by code from moves written here, so the count has to be recorded again after a
 * write.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/RecycledBlocks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapesOverlap.h"

namespace Engine {

using namespace BulletConversions;

namespace {

// Bullet's shapes, broadphase proxies and tree nodes come and go whenever a body or trigger enters or
// leaves its world (a pooled object coming back, a collider re-enabled): they are recycled, not
// allocated again. Installed before main, so no Bullet block ever comes from another allocator.
void* AllocateForBullet(size_t bytes, int alignment) {
    return RecycledBlocks::Allocate(bytes, static_cast<size_t>(alignment));
}
void ReleaseForBullet(void* block) { RecycledBlocks::Release(block); }
const bool gBulletRecyclesBlocks = [] {
    btAlignedAllocSetCustomAligned(AllocateForBullet, ReleaseForBullet);
    return true;
}();

// Closer than this a collider's placement counts as unchanged (world units; quaternion dot).
constexpr float kPlacementTolerance = 1e-5f;
constexpr float kRotationTolerance = 1e-6f;
constexpr float kLongestRay = 1e6f;
constexpr size_t kQueryReserve = 64;   // colliders one query usually finds, and more

// Which pairs Bullet itself keeps: layers that collide both ways, at least one dynamic body, and
// no triggers: their overlaps are tested exactly after each step instead.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
        if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
        const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (!objectA->hasContactResponse() || !objectB->hasContactResponse()) return false;
        // Neither static nor kinematic objects are pushed by contacts, so a pair made of them
        // would cost work without an effect.
        return !(objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject());
    }
};

struct CandidateCollector final : btBroadphaseAabbCallback {
    explicit CandidateCollector(std::vector<const btCollisionObject*>& found) : candidates(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        candidates.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*>& candidates;
};

// Three layouts lead back to a collider: a standalone object points to it directly, a body with a
// lone shape uses that collider's shape as its own, and a compound needs the child index to
// choose. An index outside the compound, such as the -1 a ray gives without shape information,
// yields null, so callers have to check.
Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

// Keeps the nearest accepted hit across several searches: Raycast passes the same object to
// Bullet's world and then to the trigger trees, so a trigger replaces a solid hit only when it is
// nearer.
struct ClosestRayHit final : btCollisionWorld::RayResultCallback {
    ClosestRayHit(std::uint32_t layers, bool triggers) : layerMask(layers), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return hitTriggers || static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A compound's child index arrives as the triangle index.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* hit = ColliderOf(*result.m_collisionObject, child);
        // The layer is read from the collider's own object, because a body has a single Bullet
        // group while its colliders may sit on objects of other layers. Returning the old fraction
        // leaves the ray's reach unchanged, so something behind a rejected collider can still be
        // hit.
        if (!hit || !(layerMask & (1u << std::clamp(hit->GetLayer(), 0, 31)))) return m_closestHitFraction;
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = hit;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
    std::uint32_t layerMask;
    bool hitTriggers;
    Collider* collider = nullptr;
    btVector3 normal{0.0f, 0.0f, 0.0f};
};

// Bullet keeps (1 - damping)^step of a velocity each step; this keeps 1 / (1 + drag × step).
float DampingFor(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) return 0.0f;
    // Solves (1 - damping)^step = 1 / (1 + drag × step) for the damping. With drag 1 and a step of
    // 0.02 a step keeps 1 / 1.02 = 0.980 of the velocity; raised to the 50th power that is about
    // 0.372, so the damping is about 0.628. The result depends on the step, so a changed step
    // length means setting it again.
    return 1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
}

// Clamps where the step needs a valid index and must not throw; the public layer calls use
// CheckLayer and refuse a bad number instead.
int LayerIndex(int layer) { return std::clamp(layer, 0, PhysicsWorld::kLayerCount - 1); }

void CheckLayer(int layer) {
    if (layer < 0 || layer >= PhysicsWorld::kLayerCount) {
        throw std::invalid_argument(Format("[Physics] Layer {0} is outside 0..31.", layer));
    }
}

bool Near(Vector3 a, Vector3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kPlacementTolerance))); }

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
bool Near(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) >= 1.0f - kRotationTolerance; }

// Component::GetTransform is out of line, and the step asks for thousands of them.
Transform& TransformOf(const Component& component) { return component.GetSceneObject().GetTransform(); }

void WakeUpObject(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyObject && !object.isStaticOrKinematicObject()) {
        const_cast<btCollisionObject&>(object).activate();
    }
}

// Triggers found in a tree: each leaf holds its collider's own object.
struct TriggerCollector final : btDbvt::ICollide {
    explicit TriggerCollector(std::vector<Collider*>& found) : triggers(found) {}
    void Process(const btDbvtNode* leaf) override {
        triggers.push_back(static_cast<Collider*>(static_cast<btCollisionObject*>(leaf->data)->getUserPointer()));
    }
    std::vector<Collider*>& triggers;
};

// Objects of the solid broadphase whose boxes meet the query: each leaf holds its proxy.
struct ProxyCollector final : btDbvt::ICollide {
    explicit ProxyCollector(std::vector<const btCollisionObject*>& found) : candidates(found) {}
    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        candidates.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    std::vector<const btCollisionObject*>& candidates;
};

// Triggers a ray meets, tested exactly against their shapes.
struct TriggerRayTester final : btDbvt::ICollide {
    TriggerRayTester(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
        : fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to), result(callback) {}
    void Process(const btDbvtNode* leaf) override {
        auto* object = static_cast<btCollisionObject*>(leaf->data);
        // This call does not ask needsCollision, so Raycast uses the tester only when triggers are
        // wanted; the layer check happens again in addSingleResult.
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(), object->getWorldTransform(),
                                        result);
    }
    btTransform fromPose;
    btTransform toPose;
    btCollisionWorld::RayResultCallback& result;
};

// Uses the object's current shape and pose, so both must be set before a leaf is inserted or
// updated with this box.
btDbvtVolume BoxOf(const btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    return btDbvtVolume::FromMM(min, max);
}

} // namespace

// Member order matters: the world is built from the filter's, dispatcher's, broadphase's and
// solver's neighbours declared above it, and being declared after them it is destroyed before
// them.
struct PhysicsWorld::Bullet {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Triggers stay out of Bullet's broadphase, one tree per layer: a trigger only searches the layers it
    // meets, so a crowd of zones that ignore each other costs each zone its own neighbours, not the crowd.
    std::array<btDbvt, kLayerCount> triggerTrees;
    btAlignedObjectArray<const btDbvtNode*> queryStack;   // kept between queries: they allocate nothing

    int GroupOf(int layer) const { return static_cast<int>(1u << LayerIndex(layer)); }
};

PhysicsWorld::PhysicsWorld(World& world)
    : WorldSystem(world), _bullet(std::make_unique<Bullet>()), _stepSeconds(world.GetTime().fixedDeltaTime) {
    _layerMasks.fill(kAllLayers);
    _bullet->world.setGravity(ToBullet(_gravity));
    // Only moving objects get new boxes each step; the physics world refreshes the ones it moves.
    _bullet->world.setForceUpdateAllAabbs(false);
    _bullet->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_bullet->filter);
    // The first zone to meet a crowd must not be the first allocation of a steady level.
    _candidates.reserve(kQueryReserve);
    _triggerCandidates.reserve(kQueryReserve);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving their world's physics would point at nothing; let them go first.
    for (Collider* collider : _colliders) {
        // Unregistering leaves a null slot until the next step's Compact, so a world destroyed
        // between steps can still hold some.
        if (!collider) continue;
        // The trees go away with this object, so the leaf pointer is cleared here; the collider
        // keeps owning its shape and Bullet object.
        if (collider->_triggerLeaf) {
            _bullet->triggerTrees[static_cast<size_t>(collider->_triggerTree)].remove(collider->_triggerLeaf);
            collider->_triggerLeaf = nullptr;
        } else if (collider->_inWorld) {
            _bullet->world.removeCollisionObject(collider->_object.get());
        }
        collider->_inWorld = false;
        collider->_registered = false;
        collider->_attachedBody = nullptr;
        collider->_physics = nullptr;
    }
    for (Rigidbody* body : _bodies) {
        if (!body) continue;
        // A kinematic body without solid colliders counts as registered and placed although Bullet
        // does not hold it, so Bullet itself is asked.
        if (body->_body->isInWorld()) _bullet->world.removeRigidBody(body->_body.get());
        body->_inWorld = false;
        body->_registered = false;
        body->_colliders.clear();
        body->_physics = nullptr;
    }
}

// ---------------------------------------------------------------- settings and queries

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _bullet->world.setGravity(ToBullet(gravity));
    // Bullet skips sleeping bodies here; every body takes the new pull and wakes to feel it.
    for (Rigidbody* body : _bodies) {
        if (!body) continue;
        body->ApplyGravity();
        body->WakeUp();
    }
}

// Clears or sets the bit on both sides, which keeps the matrix symmetric: ignoring layers 3 and 5
// removes bit 5 from mask 3 and bit 3 from mask 5. The trigger pass relies on this symmetry, since
// it tests a pair from one side only.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    const auto set = [&](int layer, int other) {
        if (ignore) {
            _layerMasks[static_cast<size_t>(layer)] &= ~(1u << other);
        } else {
            _layerMasks[static_cast<size_t>(layer)] |= 1u << other;
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Bullet keeps pairs it has already found: everything goes back in with its new mask.
    for (Rigidbody* body : _bodies) {
        // No object has layer -1, so the next step sees a changed layer and inserts the body again
        // with its new mask.
        if (body) body->_appliedLayer = -1;
    }
    for (Collider* collider : _colliders) {
        if (collider) collider->_appliedLayer = -1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return !(_layerMasks[static_cast<size_t>(layerA)] & (1u << layerB));
}

std::uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    CheckLayer(layer);
    return _layerMasks[static_cast<size_t>(layer)];
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers) const {
    const Vector3 unit = Normalized(direction);
    // A zero direction, or a distance that is zero, negative or NaN, hits nothing and leaves `hit`
    // untouched. An infinite distance is fine, as it is cut to kLongestRay to give Bullet a finite
    // end point.
    if (unit == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    ClosestRayHit result(layerMask, hitTriggers);
    _bullet->world.rayTest(from, to, result);
    if (hitTriggers) {
        TriggerRayTester tester(from, to, result);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            const btDbvt& tree = _bullet->triggerTrees[static_cast<size_t>(layer)];
            if (tree.m_root && (layerMask & (1u << layer))) btDbvt::rayTest(tree.m_root, from, to, tester);
        }
    }
    if (!result.collider) return false;
    hit.collider = result.collider;
    hit.rigidbody = result.collider->GetAttachedRigidbody();
    // The fraction is relative to the shortened ray: with a length of 20, a fraction of 0.25 is a
    // hit 5 units from the origin.
    hit.distance = result.m_closestHitFraction * length;
    hit.point = origin + unit * hit.distance;
    hit.normal = Normalized(ToEngine(result.normal));
    return true;
}

// Triggers come from the collider list because Bullet's object array does not contain them. A
// kinematic body without solid colliders is in neither place and is not listed.
void PhysicsWorld::ListBulletObjects(std::vector<BulletObjectView>& into) const {
    into.clear();
    const btCollisionObjectArray& objects = _bullet->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
        into.push_back({objects[i], false, proxy ? proxy->m_collisionFilterGroup : 0, proxy ? proxy->m_collisionFilterMask : 0});
    }
    for (const Collider* collider : _colliders) {
        if (!collider || !collider->_isTrigger || !collider->_inWorld || !collider->_object) continue;
        const int layer = collider->_appliedLayer;
        into.push_back({collider->_object.get(), true, _bullet->GroupOf(layer),
                        static_cast<int>(_layerMasks[static_cast<size_t>(LayerIndex(layer))])});
    }
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& collider) {
    if (collider._registered) return;
    collider._registered = true;
    ++collider._registration;
    collider._registryIndex = static_cast<int>(_colliders.size());
    // A count no transform is expected to have makes the first sync treat the collider as moved.
    collider._seenChangeCount = ~0ull;
    _colliders.push_back(&collider);
    // The count follows _isTrigger here and in Unregister, so the flag may change only while the
    // collider is unregistered; otherwise the two calls would not balance.
    if (collider._isTrigger) ++_triggerCount;
    Attach(collider, FindBodyFor(collider));
}

// Afterwards neither the contact tracker, a body's shape nor a trigger tree refers to the
// collider, so it can be destroyed right away. Its slot is set to null rather than erased, which
// keeps the registry indices of the others valid until Compact.
void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider._registered) return;
    _contacts.Forget(collider);
    Detach(collider);
    _colliders[static_cast<size_t>(collider._registryIndex)] = nullptr;
    _needsCompaction = true;
    collider._registered = false;
    collider._registryIndex = -1;
    if (collider._isTrigger) --_triggerCount;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._registered) return;
    body._registered = true;
    body._registryIndex = static_cast<int>(_bodies.size());
    body._shapeDirty = true;
    body._seenChangeCount = ~0ull;
    _bodies.push_back(&body);
    // Entered before the colliders are searched, because FindBodyFor has to find this body for
    // them.
    _bodyByTransform[&TransformOf(body)] = &body;
    body.ApplyGravity();
    ApplyDamping(body);
    // Colliders below that were static, or part of a body further up, now move with this one.
    _colliderScratch.clear();
    body.GetSceneObject().GetComponentsInChildren(_colliderScratch);
    for (Collider* collider : _colliderScratch) {
        if (!collider->_registered || collider->_attachedBody == &body) continue;
        // A collider with another registered body nearer to it in the hierarchy stays with that
        // one.
        if (FindBodyFor(*collider) != &body) continue;
        Detach(*collider);
        Attach(*collider, &body);
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body._registered) return;
    if (body._inWorld) RemoveBody(body);
    body._registered = false;
    // The body leaves the map before its colliders look for a new owner; they would find it again
    // otherwise.
    _bodyByTransform.erase(&TransformOf(body));
    _bodies[static_cast<size_t>(body._registryIndex)] = nullptr;
    body._registryIndex = -1;
    _needsCompaction = true;
    // Works on a copy, since the body's own list is emptied before the colliders are handed on to
    // the next body up or become static.
    _colliderScratch.assign(body._colliders.begin(), body._colliders.end());
    body._colliders.clear();
    ReleaseBodyShape(body);
    for (Collider* collider : _colliderScratch) {
        collider->_attachedBody = nullptr;
        Attach(*collider, FindBodyFor(*collider));
    }
}

// Walks from the collider's own object towards the root, so the nearest registered body wins. The
// empty check spares a level without bodies the walk.
Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
    if (_bodyByTransform.empty()) return nullptr;
    for (const Transform* node = &TransformOf(collider); node; node = node->GetParent()) {
        const auto found = _bodyByTransform.find(node);
        if (found != _bodyByTransform.end()) return found->second;
    }
    return nullptr;
}

// Returns true when the owner changed. The collider has then left its old body's list, so callers
// must not be iterating over that list.
bool PhysicsWorld::Reattach(Collider& collider) {
    Rigidbody* body = FindBodyFor(collider);
    if (body == collider._attachedBody) return false;
    Detach(collider);
    Attach(collider, body);
    return true;
}

// Only links the two; the body picks the new shape up at its next sync through _shapeDirty. A
// trigger joins the list so that it is known to belong to the body, but it is no part of the
// body's shape.
void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    collider._attachedBody = body;
    if (!body) return;   // static: goes into the world at the next step
    body->_colliders.push_back(&collider);
    if (!collider._isTrigger) body->_shapeDirty = true;
}

void PhysicsWorld::Detach(Collider& collider) {
    // Holds for static colliders and triggers; a solid collider on a body has no object of its own
    // in the world.
    if (collider._inWorld) RemoveStandalone(collider);
    Rigidbody* body = collider._attachedBody;
    collider._attachedBody = nullptr;
    if (!body) return;
    std::erase(body->_colliders, &collider);
    // The body may be using this collider's shape, so it gives up its whole shape now and is built
    // again at its next sync.
    if (!collider._isTrigger) ReleaseBodyShape(*body);
}

// Leaves the body out of the world with an empty compound, so no pointer to a collider's shape
// remains and those shapes may be freed or rebuilt. InsertBody is the way back in.
void PhysicsWorld::ReleaseBodyShape(Rigidbody& body) {
    if (body._inWorld) RemoveBody(body);
    btCompoundShape& compound = *body._compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    body._body->setCollisionShape(&compound);
    body._solidCount = 0;
    body._shapeDirty = true;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    // Removes the null slots first; the loops below use the entries without checking them.
    Compact();
    if (fixedDeltaTime != _stepSeconds) {
        _stepSeconds = fixedDeltaTime;
        for (Rigidbody* body : _bodies) ApplyDamping(*body);
    }
    // Bodies go before standalone colliders: a collider that SyncBody finds has left its body
    // becomes static and is inserted by the second loop within the same step. One that moves onto
    // a body in the second loop joins that body's shape at the next step.
    for (Rigidbody* body : _bodies) SyncBody(*body);
    for (Collider* collider : _colliders) {
        if (collider->_isTrigger || !collider->_attachedBody) SyncStandalone(*collider, true);
    }

    // With zero substeps Bullet advances once by exactly the given time and keeps no time
    // accumulator of its own.
    _bullet->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);

    for (Rigidbody* body : _bodies) {
        if (body->_inWorld) WriteBack(*body);
    }
    if (_triggerCount > 0) {
        // Triggers riding on bodies follow them, and every box is brought up to date for the tests.
        for (Collider* collider : _colliders) {
            if (collider->_isTrigger && collider->_inWorld) SyncStandalone(*collider, false);
        }
        // The step computed its boxes before it moved the bodies, so without this the trigger
        // search would look at the old places.
        _bullet->world.updateAabbs();
    }
    _contacts.BeginStep();
    CollectTriggerOverlaps();
    CollectCollisions();
    // Component code runs in here and can disable or destroy colliders and bodies, so it comes
    // last, when the loops over both lists are done.
    _contacts.Dispatch();
}

void PhysicsWorld::Compact() {
    if (!_needsCompaction) return;
    _needsCompaction = false;
    std::erase(_bodies, nullptr);
    std::erase(_colliders, nullptr);
    for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->_registryIndex = static_cast<int>(i);
    for (size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->_registryIndex = static_cast<int>(i);
}

// Brings one body up to date before the step: it gives away colliders that were moved elsewhere,
// builds the shape again if something in it changed, then applies moves made by code and finally
// the pending move. A body that merely moved keeps its shape, because placements are stored
// relative to the body.
void PhysicsWorld::SyncBody(Rigidbody& body) {
    Transform& transform = TransformOf(body);
    const bool moved = transform.GetChangeCount() != body._seenChangeCount;
    bool reinsert = !body._inWorld || body._shapeDirty || body.GetSceneObject().GetLayer() != body._appliedLayer;
    _reattachScratch.clear();
    for (Collider* collider : body._colliders) {
        const Transform& colliderTransform = TransformOf(*collider);
        const std::uint64_t changeCount = colliderTransform.GetChangeCount();
        const bool colliderMoved = moved || changeCount != collider->_seenChangeCount;
        // Code moved it, maybe to another parent: it may now belong to another body or none. On the
        // body's own object it cannot.
        if (colliderMoved && &colliderTransform != &transform && FindBodyFor(*collider) != &body) {
            // Reattach erases from body._colliders, so it has to wait until this loop over the
            // list has ended.
            _reattachScratch.push_back(collider);
            continue;
        }
        // Its change count is left alone on purpose: SyncStandalone compares it later to see
        // whether the trigger moved.
        if (collider->_isTrigger) continue;
        if (collider->_geometryDirty) {
            reinsert = true;
        } else if (colliderMoved && RefreshPlacement(*collider, &body)) {
            reinsert = true;
        }
        collider->_seenChangeCount = changeCount;
    }
    for (Collider* collider : _reattachScratch) {
        if (Reattach(*collider) && !collider->_isTrigger) reinsert = true;
    }

    if (reinsert) {
        InsertBody(body);
    } else if (moved || body._teleportRequested) {
        // Code moved a kinematic body: it travels there and pushes; anything else jumps.
        PlaceBody(body, transform.GetPosition(), transform.GetRotation(), !body._kinematic || body._teleportRequested);
    }
    body._teleportRequested = false;

    // Pending values override one part of the pose and take the other from the transform. A
    // dynamic body jumps at once and the request is cleared; a kinematic one keeps its request
    // until WriteBack has moved the transform as well.
    if (body._hasPendingPosition || body._hasPendingRotation) {
        const Vector3 position = body._hasPendingPosition ? body._pendingPosition : transform.GetPosition();
        const Quaternion rotation = body._hasPendingRotation ? body._pendingRotation : transform.GetRotation();
        if (body._kinematic) {
            PlaceBody(body, position, rotation, false);   // the transform follows after the step
        } else {
            transform.SetPositionAndRotation(position, rotation);
            PlaceBody(body, position, rotation, true);
            body._hasPendingPosition = body._hasPendingRotation = false;
        }
    }
    // Read again here because the pending move above may have written the transform, which must
    // not look like a move by code in the next step.
    body._seenChangeCount = transform.GetChangeCount();
    if (body._interpolation == RigidbodyInterpolation::Interpolate) {
        body._previousPosition = transform.GetPosition();
        body._previousRotation = transform.GetRotation();
    }
    body._velocityBeforeStep = ToEngine(body._body->getLinearVelocity());
    // Bullet turns a kinematic body's way into its velocity only for the bodies it holds.
    if (body._kinematic && !body._body->isInWorld()) body._body->saveKinematicState(_stepSeconds);
}

// Computes where the collider sits in the body's frame, or in the world without a body, and
// reports whether that differs from the stored placement. For a body at (10, 0, 0) turned 90
// degrees about Y, a centre at (10, 0, 2) becomes (-2, 0, 0). A changed scale also marks the
// geometry dirty, since shapes are built in world units.
bool PhysicsWorld::RefreshPlacement(Collider& collider, const Rigidbody* body) {
    const Transform& transform = TransformOf(collider);
    const Vector3 scale = transform.GetLossyScale();
    Vector3 position = transform.TransformPoint(collider.LocalCenter());
    Quaternion rotation = transform.GetRotation();
    if (body) {
        const Transform& bodyTransform = TransformOf(*body);
        const Quaternion toBody = glm::inverse(bodyTransform.GetRotation());
        position = toBody * (position - bodyTransform.GetPosition());
        rotation = toBody * rotation;
    }
    bool changed = false;
    if (!Near(scale, collider._shapeScale)) {
        collider._shapeScale = scale;
        collider._geometryDirty = true;
        changed = true;
    }
    // The tolerance absorbs rounding when a body moves, which would otherwise rebuild its shape.
    // The stored values stay as they are below it, so many tiny moves add up until they count.
    if (!Near(position, collider._placementPosition) || !Near(rotation, collider._placementRotation)) {
        collider._placementPosition = position;
        collider._placementRotation = rotation;
        changed = true;
    }
    return changed;
}

void PhysicsWorld::EnsureShape(Collider& collider) {
    if (!collider._geometryDirty) return;
    // Nothing refers to the old shape any more: its body or its own object is out of the world.
    collider._shape.reset();
    // May be null, as for an empty mesh; the dirty flag is cleared all the same, so it is not
    // tried again until the geometry changes. The user pointer is what ColliderOf reads to get
    // from a body's shape to the collider.
    collider._shape = collider.CreateShape(collider._shapeScale);
    if (collider._shape) collider._shape->setUserPointer(&collider);
    collider._geometryDirty = false;
}

void PhysicsWorld::InsertBody(Rigidbody& body) {
    // Takes the body out and drops its shape references first, because EnsureShape below may free
    // the old shapes.
    ReleaseBodyShape(body);
    // Shapes weighted by the volume of their boxes give the centre of mass.
    Vector3 weightedCenter(0.0f);
    float totalVolume = 0.0f;
    Collider* single = nullptr;
    int count = 0;
    for (Collider* collider : body._colliders) {
        if (collider->_isTrigger) continue;
        RefreshPlacement(*collider, &body);
        EnsureShape(*collider);
        if (!collider->_shape) continue;
        btVector3 min;
        btVector3 max;
        collider->_shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        // The floor keeps the total above zero for flat shapes. Volumes 1 at x = 0 and 3 at x = 4
        // put the centre of mass at 12 / 4 = 3.
        const float volume = std::max(size.x() * size.y() * size.z(), 1e-9f);
        weightedCenter += collider->_placementPosition * volume;
        totalVolume += volume;
        single = collider;
        ++count;
    }
    body._solidCount = count;
    body._centerOfMass = count > 0 ? weightedCenter / totalVolume : Vector3(0.0f);
    btCompoundShape& compound = *body._compound;
    // A lone collider that is not turned against the body needs no compound: Bullet's pose for the
    // body, placed at the shape's centre, fits the shape directly. A turned one needs the compound
    // to hold its rotation.
    if (count == 1 && Near(single->_placementRotation, Rotations::Identity)) {
        body._centerOfMass = single->_placementPosition;
        body._body->setCollisionShape(single->_shape.get());
    } else {
        for (Collider* collider : body._colliders) {
            if (collider->_isTrigger || !collider->_shape) continue;
            // Bullet's body origin is the centre of mass, so child positions are given relative to
            // it.
            compound.addChildShape(ToBullet(collider->_placementPosition - body._centerOfMass, collider->_placementRotation),
                                   collider->_shape.get());
        }
        // Adding a child only grows the compound's box, so it is computed afresh in case the
        // previous children reached further.
        compound.recalculateLocalAabb();
    }
    body.ApplyMassProperties();
    body.ApplyGravity();
    ApplyDamping(body);

    Transform& transform = TransformOf(body);
    PlaceBody(body, transform.GetPosition(), transform.GetRotation(), true);
    btRigidBody& rigidBody = *body._body;
    if (body._kinematic) {
        // Code moves a kinematic body, so it must not fall asleep; a dynamic one starts awake and
        // may sleep later.
        rigidBody.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigidBody.forceActivationState(ACTIVE_TAG);
        rigidBody.setDeactivationTime(0.0f);
    }
    const int layer = body.GetSceneObject().GetLayer();
    // Set before the early return below, so _inWorld also covers a body that Bullet does not hold.
    // Ask isInWorld before removing it from Bullet.
    body._inWorld = true;
    body._shapeDirty = false;
    body._appliedLayer = layer;
    body._seenChangeCount = transform.GetChangeCount();
    // A kinematic body with nothing solid meets nothing in Bullet's world, yet in its broadphase every
    // trigger's search would visit it: a crowd of walking zones stays out and keeps its velocities itself.
    if (count == 0 && body._kinematic) return;
    // An empty dynamic body still needs Bullet to move it, but a mask of 0 lets it collide with
    // nothing.
    const int mask = count > 0 ? static_cast<int>(_layerMasks[static_cast<size_t>(LayerIndex(layer))]) : 0;
    _bullet->world.addRigidBody(&rigidBody, _bullet->GroupOf(layer), mask);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    body._inWorld = false;
    if (!body._body->isInWorld()) return;
    // Neighbours are woken while the body still has its broadphase proxy; WakeBodiesNear does
    // nothing without one.
    WakeBodiesNear(*body._body);
    _bullet->world.removeRigidBody(body._body.get());
}

// Bullet's pose is that of the centre of mass, WriteBack undoes the offset. A body at (0, 1, 0)
// with its centre at (0, 0.5, 0), turned half a circle about Z, gets its Bullet origin at (0, 0.5,
// 0). The velocity is not changed, even by a teleport.
void PhysicsWorld::PlaceBody(Rigidbody& body, Vector3 position, Quaternion rotation, bool teleport) {
    const btTransform pose = ToBullet(position + rotation * body._centerOfMass, rotation);
    btRigidBody& rigidBody = *body._body;
    rigidBody.setWorldTransform(pose);
    // A kinematic body keeps the pose it had after the last step: Bullet turns the way into its velocity.
    if (teleport) rigidBody.setInterpolationWorldTransform(pose);
    if (!body._kinematic) rigidBody.activate(true);
    if (teleport) {
        // Both interpolation poses take the new place, so the body is not drawn sliding across the
        // jump.
        body._previousPosition = body._currentPosition = position;
        body._previousRotation = body._currentRotation = rotation;
    }
}

// Serves static colliders and triggers. Before the step `allowRebuild` is true and the collider
// may change owner, shape or layer; after the step it is false and triggers are only moved to
// where their bodies went.
void PhysicsWorld::SyncStandalone(Collider& collider, bool allowRebuild) {
    const std::uint64_t changeCount = TransformOf(collider).GetChangeCount();
    const bool moved = changeCount != collider._seenChangeCount;
    collider._seenChangeCount = changeCount;
    // A solid collider that now belongs to a body is inserted with that body. A trigger goes on,
    // because changing owner has taken it out of its tree and it must be inserted again.
    if (allowRebuild && moved && Reattach(collider) && !collider._isTrigger && collider._attachedBody) return;
    if (allowRebuild && (!collider._inWorld || collider._geometryDirty || collider.GetLayer() != collider._appliedLayer)) {
        InsertStandalone(collider);
        return;
    }
    if (!moved || !RefreshPlacement(collider, nullptr)) return;
    // A new scale needs a new shape; between steps it waits for the next one.
    if (allowRebuild && collider._geometryDirty) {
        InsertStandalone(collider);
    } else {
        MoveStandalone(collider);
    }
}

void PhysicsWorld::InsertStandalone(Collider& collider) {
    if (collider._inWorld) RemoveStandalone(collider);
    RefreshPlacement(collider, nullptr);
    EnsureShape(collider);
    // With nothing to collide with, the collider stays out of the world and comes back here at the
    // next step.
    if (!collider._shape) return;
    if (!collider._object) {
        collider._object = std::make_unique<btCollisionObject>();
        collider._object->setUserIndex(kColliderObject);
        collider._object->setUserPointer(&collider);
    }
    btCollisionObject& object = *collider._object;
    object.setCollisionShape(collider._shape.get());
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (collider._isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object.setWorldTransform(ToBullet(collider._placementPosition, collider._placementRotation));
    object.forceActivationState(ISLAND_SLEEPING);
    const int layer = collider.GetLayer();
    collider._inWorld = true;
    collider._appliedLayer = layer;
    if (collider._isTrigger) {
        // The tree is remembered because the object's layer may have changed by the time the leaf
        // is removed.
        collider._triggerTree = LayerIndex(layer);
        collider._triggerLeaf = _bullet->triggerTrees[static_cast<size_t>(collider._triggerTree)].insert(BoxOf(object), &object);
        return;
    }
    _bullet->world.addCollisionObject(&object, _bullet->GroupOf(layer),
                                      static_cast<int>(_layerMasks[static_cast<size_t>(LayerIndex(layer))]));
    // A collider that appears next to sleeping bodies has to wake them, or they would not react to
    // it until something else did.
    WakeBodiesNear(object);
}

void PhysicsWorld::RemoveStandalone(Collider& collider) {
    collider._inWorld = false;
    if (collider._triggerLeaf) {
        _bullet->triggerTrees[static_cast<size_t>(collider._triggerTree)].remove(collider._triggerLeaf);
        collider._triggerLeaf = nullptr;
        return;
    }
    // What rested on a static collider must not hang in the air once it is gone.
    WakeBodiesNear(*collider._object);
    _bullet->world.removeCollisionObject(collider._object.get());
}

// Keeps the shape and changes only the pose, so it must not be used for a new scale when the shape
// could be rebuilt.
void PhysicsWorld::MoveStandalone(Collider& collider) {
    btCollisionObject& object = *collider._object;
    if (collider._triggerLeaf) {
        object.setWorldTransform(ToBullet(collider._placementPosition, collider._placementRotation));
        btDbvtVolume box = BoxOf(object);
        _bullet->triggerTrees[static_cast<size_t>(collider._triggerTree)].update(collider._triggerLeaf, box);
        return;
    }
    // Wakes bodies at the old place, which may lose their support, and again after the move at the
    // new place, where they may be touched.
    WakeBodiesNear(object);
    object.setWorldTransform(ToBullet(collider._placementPosition, collider._placementRotation));
    // Bullet does not refresh the boxes of static objects by itself here, so the moved one is
    // updated by hand.
    _bullet->world.updateSingleAabb(&object);
    WakeBodiesNear(object);
}

void PhysicsWorld::WakeBodiesNear(const btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // This list is shared with CollectTriggerOverlaps, so do not call this while that method is
    // reading it.
    _candidates.clear();
    CandidateCollector collector(_candidates);
    _bullet->broadphase.aabbTest(min, max, collector);
    for (const btCollisionObject* candidate : _candidates) WakeUpObject(*candidate);
}

void PhysicsWorld::ApplyDamping(Rigidbody& body) const {
    body._body->setDamping(DampingFor(body._drag, _stepSeconds), DampingFor(body._angularDrag, _stepSeconds));
}

// Carries the result of the step back to the transform. A sleeping dynamic body is skipped, which
// leaves its change count and everything that follows it undisturbed.
void PhysicsWorld::WriteBack(Rigidbody& body) {
    Transform& transform = TransformOf(body);
    btRigidBody& rigidBody = *body._body;
    if (body._kinematic) {
        if (body._hasPendingPosition || body._hasPendingRotation) {
            transform.SetPositionAndRotation(body._hasPendingPosition ? body._pendingPosition : transform.GetPosition(),
                                             body._hasPendingRotation ? body._pendingRotation : transform.GetRotation());
            body._hasPendingPosition = body._hasPendingRotation = false;
        }
    } else if (rigidBody.isActive()) {
        const btTransform& pose = rigidBody.getWorldTransform();
        const Quaternion rotation = ToEngine(pose.getRotation());
        // Reverses the centre of mass offset that PlaceBody added.
        transform.SetPositionAndRotation(ToEngine(pose.getOrigin()) - rotation * body._centerOfMass, rotation);
    }
    // What this wrote is not a move by code.
    body._seenChangeCount = transform.GetChangeCount();
    for (Collider* collider : body._colliders) {
        // Triggers are left out so that the pass after the step still sees that they moved and
        // updates their leaves.
        if (!collider->_isTrigger) collider->_seenChangeCount = TransformOf(*collider).GetChangeCount();
    }
    if (body._interpolation == RigidbodyInterpolation::Interpolate) {
        body._currentPosition = transform.GetPosition();
        body._currentRotation = transform.GetRotation();
    }
}

// Finds candidates by box, first among the other triggers and then among the solids, and confirms
// each with an exact shape test before it is reported. It relies on boxes and poses refreshed
// after the step.
void PhysicsWorld::CollectTriggerOverlaps() {
    if (_triggerCount == 0) return;
    btAlignedObjectArray<const btDbvtNode*>& stack = _bullet->queryStack;
    for (Collider* trigger : _colliders) {
        if (!trigger->_isTrigger || !trigger->_triggerLeaf) continue;
        const btCollisionObject& object = *trigger->_object;
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        const std::uint32_t meets = _layerMasks[static_cast<size_t>(LayerIndex(trigger->GetLayer()))];
        const auto report = [&](Collider& other, const btCollisionShape& otherShape, const btTransform& otherPose) {
            if (!(meets & (1u << LayerIndex(other.GetLayer())))) return;
            if (ShapesOverlap(shape, pose, otherShape, otherPose)) _contacts.AddTriggerOverlap(*trigger, other);
        };
        const btDbvtVolume box = BoxOf(object);

        _triggerCandidates.clear();
        TriggerCollector triggers(_triggerCandidates);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            const btDbvt& tree = _bullet->triggerTrees[static_cast<size_t>(layer)];
            // The stack is kept between searches, so walking a tree needs no allocation once it
            // has grown.
            if (tree.m_root && (meets & (1u << layer))) tree.collideTVNoStackAlloc(tree.m_root, box, stack, triggers);
        }
        for (Collider* other : _triggerCandidates) {
            // Two triggers meet in the pass of the older one.
            if (other == trigger || other->_serial < trigger->_serial) continue;
            // Nothing is reported between colliders that cannot move.
            if (!trigger->_attachedBody && !other->_attachedBody) continue;
            // Colliders of the same body move together and are not reported to each other.
            if (trigger->_attachedBody && other->_attachedBody == trigger->_attachedBody) continue;
            report(*other, *other->_object->getCollisionShape(), other->_object->getWorldTransform());
        }

        _candidates.clear();
        ProxyCollector solids(_candidates);
        // Bullet's broadphase keeps its objects in two trees, moving and settled ones, and a solid
        // can be in either.
        for (const btDbvt& set : _bullet->broadphase.m_sets) {
            if (set.m_root) set.collideTVNoStackAlloc(set.m_root, box, stack, solids);
        }
        for (const btCollisionObject* candidate : _candidates) {
            const btCollisionShape& candidateShape = *candidate->getCollisionShape();
            const btTransform& candidatePose = candidate->getWorldTransform();
            if (candidate->getUserIndex() == kColliderObject) {
                Collider& other = *static_cast<Collider*>(candidate->getUserPointer());
                if (!trigger->_attachedBody) continue;   // a static solid and a static trigger
                report(other, candidateShape, candidatePose);
                continue;
            }
            const auto& body = *static_cast<const Rigidbody*>(candidate->getUserPointer());
            // A trigger ignores the solids of its own body, and a body without solids has no
            // collider to report.
            if (&body == trigger->_attachedBody || body._solidCount == 0) continue;
            // A body's colliders are reported one by one.
            if (!candidateShape.isCompound()) {
                report(*static_cast<Collider*>(candidateShape.getUserPointer()), candidateShape, candidatePose);
                continue;
            }
            const auto& compound = static_cast<const btCompoundShape&>(candidateShape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                const btCollisionShape& child = *compound.getChildShape(i);
                // A child's pose is stored relative to the body, so the body's pose goes in front
                // to give the world pose for the exact test.
                report(*static_cast<Collider*>(child.getUserPointer()), child, candidatePose * compound.getChildTransform(i));
            }
        }
    }
}

void PhysicsWorld::CollectCollisions() {
    btCollisionDispatcher& dispatcher = _bullet->dispatcher;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while two boxes overlap, so an empty one means near but not
        // touching.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // The child indices of the first contact point name the colliders for the whole manifold;
        // for objects that are not compounds the index is ignored.
        Collider* a = ColliderOf(*manifold.getBody0(), point.m_index0);
        Collider* b = ColliderOf(*manifold.getBody1(), point.m_index1);
        if (!a || !b || a == b) continue;
        // `a` was taken from body 0 above, hence the true.
        _contacts.AddCollision(*a, *b, manifold, true);
    }
}

} // namespace Engine
